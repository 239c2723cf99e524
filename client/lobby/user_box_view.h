// `UserBoxInfoPrefab`: the strip at the top of the lobby scenes: the player's name,
// avatar, coins, level with its experience bar, rank with its cup bar and the VIP
// days left, with the shop and support buttons.
//
// It keeps no account data of its own: `init()` draws the fields of the registered
// connection through the level rules, and the connection calls it again after a
// code-53 reply (coins, cups, experience) and `ChangeCoinAni()` after a code-22 one,
// while the box is registered. One box at a time: a second one made while one is
// registered stays unregistered and draws nothing.
//
// A scene places it by adding the component after its canvas; the box builds its
// widgets into the strip `user_box_layout::kStrip` at the top of the canvas root,
// so the scene keeps the rest of the screen free of it.
#pragma once

#include <functional>
#include <string>

#include "client/connection/client_state.h"
#include "client/connection/scene_managers.h"
#include "client/lobby/scene_slot.h"
#include "engine/component.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace lobby {

namespace user_box_layout {
/// The box's strip on the 1280 x 720 canvas; scenes lay out below `kStrip.h`.
inline constexpr ui::Rect kStrip{0, 0, 1280, 96};
}  // namespace user_box_layout

/// What the box shows, worked out from the account alone (no widgets).
struct UserBoxTexts {
    std::string userName;
    std::string coin;
    std::string cup;          // rank name, " - ", cups
    std::string level;        // the level
    std::string xpStatus;     // width, " / ", progress
    float xpBar = 0;          // progress / width
    float cupBar = 0;         // (cups mod 30) / 30
    std::string vipReminder;  // "صفر", " نیم" or the whole days left
    std::string avatarPicture;
    std::string rankPicture;
};

/// The box's drawing rules over `state` with the server clock `serverUnixTime`
/// (decimal seconds; unreadable counts as 0). Unreadable cups or experience count as 0.
UserBoxTexts UserBoxTextsOf(const client::ClientState& state, const std::string& serverUnixTime);

struct UserBoxSettings {
    /// True while the room choice is searching for a match: shop and support wait.
    std::function<bool()> searchingForMatch;
    /// The support page's site; the box opens it with the path "/support/".
    std::string supportSite = "https://example.com";
};

class UserBoxInfoPrefab final : public engine::Component, public client::UserBoxView {
  public:
    UserBoxInfoPrefab(ui::UiCanvas& canvas, UserBoxSettings settings = {});

    /// The registered box, or nullptr.
    static UserBoxInfoPrefab* Instance();

    /// Registers (a second box stays unregistered) and builds the strip.
    void awake() override;
    /// Draws the box.
    void start() override;
    void onDestroy() override;

    void init() override;
    void ChangeCoinAni() override;

    // --- Buttons.
    /// Loads "1-Shop" unless a match search runs.
    void GoShop();
    /// The support page, or during a match search the toast that asks to stay.
    void OpenSupport();
    /// Not open yet: a toast says so.
    void GoFriend();
    void BuyForFriend();
    void OpenMenu() {}

    ui::Text* UserNameTxt = nullptr;
    ui::Text* CoinValueTxt = nullptr;
    ui::Text* CupValueTxt = nullptr;
    ui::Text* LevelValueTxt = nullptr;
    ui::Text* XpValueStatusTxt = nullptr;
    ui::Text* vipReminder = nullptr;
    ui::Image* AvatarImg = nullptr;
    ui::Image* RankImg = nullptr;
    ui::Slider* xpStatus = nullptr;
    ui::Slider* cupStatus = nullptr;

  private:
    void build();
    bool searching() const;

    ui::UiCanvas& canvas_;
    UserBoxSettings settings_;
    SceneSlot<client::UserBoxView> slot_;
};

}  // namespace lobby
