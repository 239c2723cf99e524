// The widgets of the room choice ("1-Main"), built into a canvas.
//
// Two views share the middle of the screen: the type list ("typeBox", three room
// cards) and the waiting view ("roomListBox", five seat slots). The slider
// ("sliderBox") and what stands in its place while waiting ("holderSlider") share
// the lower band; the tip sits under them. The environment picker ("enBox") is a
// full-screen panel opened from its button, and so is the rules brief ("rulesBrief").
#pragma once

#include <vector>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

/// One room-type card.
struct TypeCardWidgets {
    ui::Button* card = nullptr;
    ui::Text* nameType = nullptr;
    ui::Text* entry = nullptr;
    ui::Text* rewardCoin[3] = {};
    ui::Text* rewardCup[3] = {};
    ui::Image* vipIcon = nullptr;
    ui::Image* baxParticle = nullptr;  // the VIP glow
};

/// One seat slot: its empty look and its filled look.
struct SeatSlotWidgets {
    ui::Widget* empty = nullptr;
    ui::Widget* filled = nullptr;
    ui::Image* avatar = nullptr;
    ui::Image* rank = nullptr;
    ui::Text* userName = nullptr;
    ui::Text* rankName = nullptr;
    ui::Text* cups = nullptr;
    ui::Text* level = nullptr;
};

struct MainWidgets {
    ui::Button* backBtn = nullptr;
    ui::Text* waitTimer = nullptr;
    ui::Widget* typeBox = nullptr;
    std::vector<TypeCardWidgets> cards;
    ui::Widget* roomListBox = nullptr;
    std::vector<SeatSlotWidgets> seats;
    ui::Button* stopMatchMaking = nullptr;
    ui::Widget* sliderBox = nullptr;
    ui::Widget* slideList = nullptr;  // the slides, one button each
    ui::Widget* holderSlider = nullptr;
    ui::Text* advisetxt = nullptr;
    ui::Button* enButton = nullptr;
    ui::Widget* enBox = nullptr;
    ui::Widget* enList = nullptr;  // the environment tiles
    ui::Button* enClose = nullptr;
    ui::Button* rulesButton = nullptr;  // "آموزش بازی": opens the rules brief
    ui::Widget* rulesBrief = nullptr;
    ui::Button* rulesClose = nullptr;
    ui::Image* fingerStartGame = nullptr;   // the tour's pointer on the beginner card
    ui::Image* fingerStartGame2 = nullptr;  // the tour's pointer on the rules button
};

/// Builds the scene under `root`: type list shown, waiting view hidden, slider
/// hidden until slides arrive, picker closed.
MainWidgets BuildMainScreen(ui::Widget& root, std::size_t cardCount, std::size_t seatCount);

/// One slide button under `list` at stop `index`.
ui::Button& AddSlide(ui::Widget& list, std::size_t index);

/// One environment tile under `list` at `index`: "EnName", "imgEnSelected", "imgEnLoock".
ui::Button& AddEnvironmentTile(ui::Widget& list, std::size_t index, const std::string& name,
                               const std::string& picture);

}  // namespace lobby
