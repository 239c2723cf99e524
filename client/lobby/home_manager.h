// `HomeManager`: the manager of the home scene ("1-Home"), the hub of the lobby.
//
// When the scene starts it runs these steps in order: the daily gift and rate-us
// entries follow the server's switches; a running guided tour shows its first tip
// (client/lobby/lobby_tour.h); the lobby music restarts; code 36 asks for
// the owned environments; the message box and toast are hidden; code 53 refreshes
// the user box when a matchmaking start or the shop asked for it; a waiting news
// item opens; the push handlers are registered (a refused registration ends the
// steps there); the free-wheel sign and the invitation badge are drawn.
//
// The start tick: `nextTime` grows by one second in every frame whose clock has
// reached it, and the first time it passes 5 the online-game button comes on, so
// the button waits five seconds after the application started, or six frames on a
// later visit. Holding Escape opens the quit box.
//
// The referral frame (code 64) shows the user's own id as the referral code, the
// count of players brought in and the prize ladder, read once per run. The
// invitation list (code 84) and badge (code 83) show the friend-room invitations;
// a friend room is created with code 74.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/connection/scene_managers.h"
#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/daily_gift.h"
#include "client/lobby/home_screen.h"
#include "client/lobby/sound_manager.h"
#include "engine/component.h"
#include "platform/push_messaging.h"
#include "platform/share_sheet.h"
#include "ui/ui_canvas.h"

namespace lobby {

/// What the build sets on the home scene.
struct HomeSettings {
    /// The push service; none is registered when null.
    platform::PushMessaging* push = nullptr;
    /// Shares the invitation text; nothing is shared when empty.
    platform::ShareHook share;
    /// The app's page in the first and second store, and their review pages.
    std::string storePage[2] = {"https://cafebazaar.ir/app/ir.strako.online",
                                "https://myket.ir/app/ir.strako.online"};
    std::string reviewPage[2] = {"https://cafebazaar.ir/app/ir.strako.online?l=fa#review",
                                 "https://myket.ir/app/ir.strako.online?lang=fa#comment"};
    /// Ends the application (the quit box's yes).
    std::function<void()> quitApplication;
    /// Starts the guided tour (the guide button); without one the button only says
    /// the tour is coming.
    std::function<void()> startGuide;
    /// The daily gift's prize tables, in table order from 1.
    std::vector<DailyGiftType> dailyGiftTypeList = DefaultDailyGiftTypes();
};

class HomeManager final : public engine::Component, public client::HomeSceneManager {
  public:
    HomeManager(ui::UiCanvas& canvas, HomeSettings settings);
    ~HomeManager() override;

    static HomeManager* Instance();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- Buttons.
    void GoMain();
    void CreateCustomRoom();
    void StartGetInviteParty();
    void StartAddFrame();
    void StartInvite();
    void SayComment();
    void ExitAccount();
    void OpenQuitGame();
    void QuitGame();
    void GetMyListDailyPrize();

    // --- client::HomeSceneManager.
    void HandlePrizeList(const std::string& data) override;
    void RoomCreated() override;
    void SetCountInvited(const std::string& data) override;
    void HandleDataInviteParty(const std::string& data) override;
    void ReadyMyDailyPrize(const std::string& data) override;

    struct PartyAvailable {
        std::string userIDInvited;
        std::string userNameInvited;
        int userAvatarInvited = 0;
        std::string roomID;
    };

    // --- Scene state (read by tests).
    bool startGameEnabled() const { return avtived; }
    const std::vector<PartyAvailable>& AvailableParty() const { return availableParty_; }
    const HomeWidgets& widgets() const { return w_; }
    DailyGift& dailyGift() { return *dailyGift_; }
    /// The order the start steps ran in, by name (tests check the order).
    const std::vector<std::string>& startSteps() const { return startSteps_; }

  private:
    void wireButtons();
    void drawUserBox();
    void drawWheelSign();
    void drawNews();
    void InitAvailablePartyOnScreen();
    void drawPrizeRow(std::size_t index, int counter);

    ui::UiCanvas& canvas_;
    HomeSettings settings_;
    HomeWidgets w_;
    std::unique_ptr<DailyGift> dailyGift_;
    bool registered_ = false;
    SceneTick tick_{1, 0};
    bool avtived = false;
    std::vector<PartyAvailable> availableParty_;
    std::vector<std::string> startSteps_;
};

}  // namespace lobby
