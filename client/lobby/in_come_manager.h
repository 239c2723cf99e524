// `InComeManager`: the manager of the login scene ("Scenes/0-InCome").
//
// It carries the user from the version check to a logged-in account:
//  - a forced-update panel when the build is older than the server's minimum (the
//    form never shows and the login never proceeds);
//  - the automatic login with the values kept on the device ("login" = 1): the
//    loading panel covers the scene until the account arrives or is refused;
//  - else the first-time path: the rules panel, the phone form (phone and optional
//    referral code), the code form (the SMS code) with its countdown, then the
//    loading panel while the account loads.
// The connection starts the scene's start routine on its version reply and calls
// the `LoginSceneManager` methods for the replies; the account's arrival moves
// the player on to "1-Home" (the connection does that).
//
// Every request goes through the registered connection (`Connection::Instance()`),
// so its replies, and the account, reach the object that outlives the scene.
//
// The scene tick. Every frame whose clock has reached `nextTime`, `nextTime` grows
// by `interval` and one tick runs (at most one per frame, so from -2 the first
// ticks follow on consecutive frames until the tick time passes the clock):
//   1. unless the countdown is stopped (-2), one countdown step: below -1 the timer
//      text is emptied; at -1 the phone form comes back, the text empties and the
//      countdown stops; from 0 up the text shows t (`SmsCountdownText`) and t drops
//      by one. From its first value 0 the first tick shows "00:00" and the second
//      prepares the phone form once and stops;
//   2. when the connection has counted more than 20 clock ticks and is not
//      connected: the waiting overlay goes and the connection error box shows.
//
// Main thread only; the routines run on this component, so they end with the scene.
#pragma once

#include <functional>
#include <string>

#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/lobby/in_come_screen.h"
#include "client/lobby/sound_manager.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/ui_canvas.h"

namespace lobby {

/// What the build sets on the login scene.
struct InComeSettings {
    /// Length of the SMS countdown in seconds: how long the code form waits before
    /// the phone form comes back for a new code.
    int WeNeedSecondForGetSMS = 120;
    /// The application's version, shown in the version label.
    std::string applicationVersion = "1.0.0";
    /// Plays "select" and "error".
    SoundManager sound;
    /// Keeps the display from dimming while the scene is open; nothing when empty.
    std::function<void()> keepScreenOn;
};

class InComeManager final : public engine::Component, public client::LoginSceneManager {
  public:
    /// Builds its widgets into `canvas` when it wakes; the canvas must outlive it
    /// (both belong to the login scene).
    InComeManager(ui::UiCanvas& canvas, InComeSettings settings);
    ~InComeManager() override;

    /// The registered login manager, or nullptr while the scene is not loaded.
    static InComeManager* Instance();

    /// Registers as the scene's manager (a second one removes itself at once) and
    /// builds the screen with the form and the rules panel transparent.
    void awake() override;
    /// Empties the referral, stops the lobby music, keeps the screen on and writes
    /// the version label.
    void start() override;
    /// The scene tick (see above).
    void update() override;
    void onDestroy() override;

    // --- Buttons of the scene (wired to the widgets; tests may call them directly).

    /// Rules accepted: the rules panel slides away and the phone form slides in.
    void AcceptRule();
    /// Send code: an 11-character phone text (as typed: no digit check) asks the
    /// server for an SMS half a second later and starts the countdown, unless a request
    /// is still unanswered (then the press sends nothing: one request per press); any other
    /// text is refused with the error strip, and for 5 s after a refusal further
    /// wrong numbers do nothing.
    void SendSmsFunction();
    /// Verify: while allowed, sends code 4 "phone,code" (every press sends again)
    /// and keeps the referral code for the registration ("" above 16 characters).
    void VerifyCodeFunction();
    /// Opens `updateLink` (only an http or https address is opened).
    void DoForcedUpdate();
    /// The connection error box's button: hides the overlay and the box, restarts the
    /// connection's tick count and loads the login scene again.
    void trtyAgain();
    /// A test button of the debug box: code 59 with the number.
    void TestConnection(int type);

    // --- Called by the connection (client::LoginSceneManager).

    void ForcedUpdate(const std::string& updateLink) override;
    void ReadyForInsertCode() override;
    void SmsNotSent() override;
    /// Shows the debug box: the developer's test buttons are offered only between the
    /// version reply and the next step (rules panel, loading panel or error box).
    void VersionAccepted() override;
    void VerifyCodeFunctionFromServer(const std::string& data) override;
    void LoginFailedEvaluationAgain() override;
    void HandleTestConnection(const std::string& data) override;
    void SetLoad(float value) override;
    void ShowLoadingPanel() override;
    void ReadyRule() override;

    /// The phone form: its title, the send button and the two inputs shown (the phone
    /// emptied), the code input and verify button hidden, and the error strip with
    /// "شماره تلفن فعال وارد کنید".
    void ReadyForInsertNumber();

    // --- Scene state (read by tests).

    std::string ReferralString;  // the referral sent with the registration
    std::string updateLink;      // the forced-update address
    bool CanPressSendCode = true;
    bool CanPressVerify = true;
    int timerSmsAgian = 0;  // seconds left in the SMS countdown; -2 = stopped
    int WeNeedSecondForGetSMS;
    int interval = 1;
    double nextTime = -2;

    const InComeWidgets& widgets() const { return w_; }

  private:
    void wireButtons();
    void countdownStep();
    /// Hides the waiting overlay of the registered connection and of this scene's own copy.
    void hideWaitingOverlays(client::Connection* connection);
    /// Makes a widget fully transparent, then fades it in over `seconds`.
    static void fadeIn(ui::Widget& widget, double seconds);

    engine::Routine ReadyAfterRule();
    engine::Routine SendSmsCode();
    engine::Routine AllowSendCodeLater();
    engine::Routine AllowVerifyLater();
    engine::Routine loadLoading();
    engine::Routine AskGetUserDataFromServer();
    engine::Routine SetErrorMassage(std::string text);

    ui::UiCanvas& canvas_;
    InComeSettings settings_;
    InComeWidgets w_;
    bool registered_ = false;
    /// A code request has been pressed for and not answered yet; the answer, or the
    /// phone form coming back when the countdown ends, clears it.
    bool smsRequestPending_ = false;
};

}  // namespace lobby
