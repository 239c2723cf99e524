// `MatchScreen`: the widgets of the match controller's own pop-ups, drawn from its
// state every frame: the deck pile and the turn banner on the table, the new-turn
// menu, the headers and countdowns of the target choice, the exchange picker and the
// decision board, the start-up notice, the winner and loser pop-ups and the name
// report box. The seats, the board, the lists and the chat box are the board's parts.
//
// Layout on the 1280 x 720 canvas: the seats take the table's edges, so the deck pile
// stands between the two upper seats and the banner over the middle; the new-turn menu
// fills the free middle between the seats (it covers none of them), every other pop-up
// is a panel in the middle, and the band at the foot (640 to 720) is left to the toasts.
#pragma once

#include <array>
#include <cstdint>

#include "client/match/game_manager.h"
#include "engine/component.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace match {

/// The countdown widgets of one pop-up.
struct CountdownWidgets {
    ui::Text* text = nullptr;
    ui::Slider* slider = nullptr;
};

/// A picker's header: the action, the seat number, the avatar, the card picture.
struct HeaderWidgets {
    ui::Widget* root = nullptr;
    ui::Text* action = nullptr;
    ui::Text* number = nullptr;
    ui::Image* avatar = nullptr;
    ui::Image* card = nullptr;
    CountdownWidgets countdown;
};

struct MatchWidgets {
    ui::Image* deckPile = nullptr;
    ui::Text* deckCount = nullptr;
    ui::Widget* banner = nullptr;
    ui::Text* bannerTitle = nullptr;
    ui::Widget* startUp = nullptr;
    ui::Widget* menu = nullptr;
    std::array<ui::Button*, 7> menuButtons{};  // f1 f2 f3 f5 f4 f7 f6
    CountdownWidgets menuCountdown;
    HeaderWidgets targetHeader;
    HeaderWidgets exchangeHeader;
    ui::Button* exchangeSubmit = nullptr;
    ui::Widget* boardCountdownRoot = nullptr;
    CountdownWidgets boardCountdown;
    ui::Widget* winner = nullptr;
    ui::Widget* logoWinner = nullptr;
    ui::Widget* userWinner = nullptr;
    ui::Image* userWinnerAvatar = nullptr;
    ui::Text* userWinnerText = nullptr;
    ui::Text* winnerRewards = nullptr;
    ui::Widget* loser = nullptr;
    ui::Text* loserRewards = nullptr;
    ui::Widget* report = nullptr;
};

/// Builds the table's own pictures (under everything else of the scene).
void BuildTableBackground(ui::Widget& root);

class MatchScreen final : public engine::Component {
  public:
    /// The pop-ups under `root` (added after the board's parts, so they lie above).
    explicit MatchScreen(ui::Widget& root);

    void update() override;
    const MatchWidgets& widgets() const { return w_; }

  private:
    void build(ui::Widget& root);
    void draw(const GameManager& game);

    MatchWidgets w_;
    std::uint64_t bannerShows_ = 0;
    double bannerUntil_ = 0;
};

}  // namespace match
