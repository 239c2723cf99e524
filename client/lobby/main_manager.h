// `MainManager`: the manager of the room choice ("1-Main").
//
// The type list shows the catalogue's first three room types. Pressing a card checks
// the last known balance and VIP state before anything is sent (a toast and no
// request when they fall short), then asks for a seat (code 9 "id,typeId") and
// switches to the waiting view: the player in seat slot 2, the clock counting the
// seconds of waiting (minutes first), the stop button. Stop sends code 37
// "roomId,id" and returns to the type list; a refusal in reply 10 returns without a
// request. The deal (code 11) or a match that did not start (code 46) leaves the
// scene through the connection.
//
// The slides come with reply 27; the slider moves one stop every 3 s, and a slide
// opens the shop (open type 1) or its web address (type 2, http or https only).
// The environment picker selects an owned environment for the next match. The rules
// button opens the rules brief. While the guided tour runs (client/lobby/lobby_tour.h)
// a room-type card opens its practice match instead, and the rules button and the
// brief's closing move the tour on.
#pragma once

#include <string>
#include <vector>

#include "client/connection/scene_managers.h"
#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/main_screen.h"
#include "engine/component.h"
#include "ui/ui_canvas.h"

namespace lobby {

class MainManager final : public engine::Component, public client::MainSceneManager {
  public:
    explicit MainManager(ui::UiCanvas& canvas) : canvas_(canvas) {}
    ~MainManager() override;

    static MainManager* Instance();

    void awake() override;
    /// Builds the cards, sends 27, shows a random tip, hides the message box and toast.
    void start() override;
    /// The clock and slider ticks, and Escape.
    void update() override;
    void onDestroy() override;

    // --- Buttons.
    /// The card at `index`: the coin and VIP checks, then `StartMatchMaking`.
    void PressType(std::size_t index);
    void StartMatchMaking();
    void StopMatchMaking();
    void GoHome();
    void PressSlide(std::size_t index);
    void PressEnvironment(std::size_t index);
    /// The rules button: the rules brief opens (and the tour takes its step).
    void HandleTutorial();
    /// The rules brief's close button.
    void HandleTutorialAfterCloseBrifGuide();

    // --- client::MainSceneManager.
    void StopMatchMakingOnlyUI() override;
    void FillUiUserInRoomList() override;
    void RequestDataForSlider(const std::string& data) override;

    /// Switches between the type list (false) and the waiting view (true).
    void StartMatchMakingUI(bool status);

    struct Slide {
        std::string imageUrl;
        int openType = 0;  // 1 the shop, 2 the web address
        std::string openUrl;
    };

    // --- Scene state (read by tests).
    bool matchMaking() const { return _matchMaking; }
    int waitSeconds() const { return _waitTimer; }
    int currentSlide() const { return _curentSlider; }
    const std::vector<Slide>& slides() const { return slides_; }
    const MainWidgets& widgets() const { return w_; }

  private:
    void ResetUserInRoomParty();
    void MoveSlider();
    void InitEns();

    ui::UiCanvas& canvas_;
    MainWidgets w_;
    bool registered_ = false;
    bool _matchMaking = false;
    int _waitTimer = 0;
    int _curentSlider = 2;
    std::vector<Slide> slides_;
    SceneTick clockTick_{1, 0};
    SceneTick sliderTick_{3, 0};
};

}  // namespace lobby
