/*
 * Runs the login scene from the rules panel through the phone form and the code form to the login
 * request. Button handlers start the steps, server replies come back through the public methods,
 * and whatever has to wait runs as a routine beside the frame loop. A periodic tick in update
 * counts down the wait for the SMS and watches for a lost connection. The forms share one set of
 * widgets and a few flags that decide which presses count. The widgets exist only after awake has
 * registered the manager, so the other steps depend on that.
 */
#include "client/lobby/in_come_manager.h"

#include "client/lobby/button_effects.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/in_come_labels.h"
#include "client/net/scene_registry.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "platform/device_identifier.h"
#include "protocol/message_codes.h"
#include "ui/utf8.h"

namespace lobby {

using client::Connection;
using engine::WaitSeconds;
using protocol::NetMsg_Main;
namespace layout = in_come_layout;

namespace {

// Counted in characters, not bytes: eleven Persian digits take 22 bytes in UTF-8.
constexpr std::size_t kPhoneLength = 11;
constexpr std::size_t kLongestReferral = 16;
constexpr double kRefusalPause = 5;  // seconds a refusing button stays deaf

constexpr const char* kPhoneTitle = "شماره تلفن خود را جهت ثبت نام وارد کنید";
constexpr const char* kCodeTitle = "کد پیامک شده را وارد کنید.";
constexpr const char* kActivePhoneHint = "شماره تلفن فعال وارد کنید";
constexpr const char* kWrongPhone = "شماره تلفن صحیح وارد کنید";
constexpr const char* kWrongCode = "کد دریافت شده اشتباه است";

using Registry = client::SceneRegistry<client::LoginSceneManager>;

void show(ui::Widget* widget, bool shown) {
    widget->setVisible(shown);
}

}  // namespace

InComeManager::InComeManager(ui::UiCanvas& canvas, InComeSettings settings)
    : WeNeedSecondForGetSMS(settings.WeNeedSecondForGetSMS),
      canvas_(canvas),
      settings_(std::move(settings)) {}

// Covers a manager that goes away without onDestroy having run; otherwise registered_ is already
// false here.
InComeManager::~InComeManager() {
    if (registered_)
        Registry::Unregister(this);
}

// Null when nothing is registered, and also when the registered login manager is of another type.
InComeManager* InComeManager::Instance() {
    return dynamic_cast<InComeManager*>(Registry::Instance());
}

void InComeManager::awake() {
    // Only one login manager can be registered. A second one destroys itself before building
    // widgets, so start and update must test registered_ before they touch w_.
    if (!Registry::Register(this)) {
        destroy();
        return;
    }
    registered_ = true;
    w_ = BuildInComeScreen(canvas_.root());
    // Both panels start transparent so that the later tweens to 1 show as a fade.
    w_.mainBox->setAlpha(0);
    w_.RullPanel->setAlpha(0);
    show(w_.RullPanel, false);
    wireButtons();
}

void InComeManager::wireButtons() {
    w_.AcceptRule->setOnClick([this] { AcceptRule(); });
    w_.SendSMSBtn->setOnClick([this] { SendSmsFunction(); });
    w_.VerifyCodeLoginBtn->setOnClick([this] { VerifyCodeFunction(); });
    w_.DoForcedUpdate->setOnClick([this] { DoForcedUpdate(); });
    w_.trtyAgain->setOnClick([this] { trtyAgain(); });
    w_.testConnection1->setOnClick([this] { TestConnection(1); });
    w_.testConnection2->setOnClick([this] { TestConnection(2); });
}

void InComeManager::start() {
    if (!registered_)
        return;
    // Drops a referral code left from an earlier attempt, since the login request appends whatever
    // is held here.
    ReferralString.clear();
    if (Connection* connection = Connection::Instance())
        connection->StopAudio();
    if (settings_.keepScreenOn)
        settings_.keepScreenOn();
    const auto store = Connection::Instance() != nullptr
                           ? Connection::Instance()->MyAppStoreSelected
                           : client::MyAppStore::cafebazaar;
    w_.versionCode->setText(VersionLabel(store, settings_.applicationVersion));
}

void InComeManager::onDestroy() {
    if (registered_) {
        Registry::Unregister(this);
        // Cleared so that the destructor does not unregister a second time.
        registered_ = false;
    }
}

void InComeManager::update() {
    if (!registered_ || frameClock().now() < nextTime)
        return;
    // Adding the interval, rather than starting again from the current time, keeps the countdown
    // from drifting. After a long frame the missed ticks are made up one per frame.
    nextTime += interval;
    if (timerSmsAgian != -2)
        countdownStep();
    Connection* connection = Connection::Instance();
    // The condition is tested on each tick, so the error box comes back while it holds; trtyAgain
    // resets the counter for that reason.
    if (connection != nullptr && connection->counterServerTimer > 20 &&
        !connection->connectedToServer) {
        hideWaitingOverlays(connection);
        show(w_.ConnectionErrorBox, true);
        show(w_.debugBox, false);
    }
}

void InComeManager::hideWaitingOverlays(Connection* connection) {
    if (connection != nullptr)
        connection->Waiting(false);
    // A reloaded login scene brings its own copy of the connection, whose overlay is
    // drawn above the scene: left up, it would cover the error box and take its presses.
    if (auto* own = engine().activeScene().find<Connection>(); own != nullptr && own != connection)
        own->Waiting(false);
}

// A value of 0 or more is the seconds left, -1 means time is up and -2 means idle, when update
// does not call this. Starting from 2, the ticks show 00:02, 00:01 and 00:00, and the fourth goes
// back to the phone form.
void InComeManager::countdownStep() {
    if (timerSmsAgian < -1) {
        w_.timer->setText("");
    } else if (timerSmsAgian == -1) {
        ReadyForInsertNumber();
        w_.timer->setText("");
        timerSmsAgian = -2;
    } else {
        w_.timer->setText(SmsCountdownText(timerSmsAgian));
        --timerSmsAgian;
    }
}

// The alpha is set to 0 first so that the fade plays in full even on a widget that is already
// opaque.
void InComeManager::fadeIn(ui::Widget& widget, double seconds) {
    widget.setAlpha(0);
    widget.tweenAlpha(1, seconds);
}

// --- The rules panel and the phone form.

void InComeManager::ReadyRule() {
    // The panel must be made visible before the tweens, as awake and ReadyAfterRule both leave it
    // hidden. The move home undoes the slide away after an earlier acceptance.
    show(w_.RullPanel, true);
    w_.RullPanel->tweenAlpha(1, 0.3);
    w_.RullPanel->tweenPosition(layout::kPanelHome, 0.5).setEase(ui::Ease::Linear);
    show(w_.debugBox, false);
}

void InComeManager::AcceptRule() {
    startRoutine(ReadyAfterRule());
}

// Counted from the press, the rules start to leave at 0.3 s, the form comes in at 0.4 s while they
// are still moving, and the rules panel is hidden at 0.9 s, well after its tweens end at 0.6 s.
engine::Routine InComeManager::ReadyAfterRule() {
    settings_.sound.Play("select");
    co_await WaitSeconds{0.3};
    w_.RullPanel->tweenPosition(layout::kRulesLeave, 0.3).setEase(ui::Ease::Linear);
    w_.RullPanel->tweenAlpha(0, 0.3);
    co_await WaitSeconds{0.1};
    ReadyForInsertNumber();
    // The form takes presses only from now on, while it fades in: a transparent
    // form must not catch presses meant for the panels over it.
    show(w_.mainBox, true);
    w_.mainBox->tweenAlpha(1, 0.5);
    w_.mainBox->tweenPosition(layout::kPanelHome, 0.5).setEase(ui::Ease::Linear);
    co_await WaitSeconds{0.5};
    show(w_.RullPanel, false);
}

// Opens the phone form after the rules and again when the countdown runs out. Clearing the pending
// flag is what allows another SMS request.
void InComeManager::ReadyForInsertNumber() {
    smsRequestPending_ = false;
    w_.titlepanel->setText(kPhoneTitle);
    CanPressSendCode = true;
    show(w_.SendSMSBtn, true);
    show(w_.phoneNumber, true);
    show(w_.Referral, true);
    w_.phoneNumber->setText("");
    startRoutine(SetErrorMassage(kActivePhoneHint));
    show(w_.VerifyCodeLoginBtn, false);
    show(w_.code, false);
    fadeIn(*w_.SendSMSBtn, 1.5);
    fadeIn(*w_.phoneNumber, 1.5);
    fadeIn(*w_.Referral, 1.5);
    w_.VerifyCodeLoginBtn->tweenAlpha(0, 0.1);
    w_.code->tweenAlpha(0, 0.1);
}

// Two flags guard the button. smsRequestPending_ stops a second request while one is open, and
// CanPressSendCode only mutes the complaint about a wrong number for five seconds. A number of the
// right length is therefore accepted even during that pause.
void InComeManager::SendSmsFunction() {
    const std::string& phone = w_.phoneNumber->text();
    if (!phone.empty() && ui::utf8Length(phone) == kPhoneLength) {
        if (smsRequestPending_)
            return;
        smsRequestPending_ = true;
        settings_.sound.Play("select");
        Boom(*w_.SendSMSBtn);
        startRoutine(SendSmsCode());
        CanPressSendCode = false;
    } else if (CanPressSendCode) {
        settings_.sound.Play("error");
        Shake(*w_.SendSMSBtn);
        startRoutine(AllowSendCodeLater());
        w_.phoneNumber->setText("");
        CanPressSendCode = false;
        startRoutine(SetErrorMassage(kWrongPhone));
    }
}

engine::Routine InComeManager::AllowSendCodeLater() {
    co_await WaitSeconds{kRefusalPause};
    CanPressSendCode = true;
}

engine::Routine InComeManager::SendSmsCode() {
    co_await WaitSeconds{0.5};
    if (Connection* connection = Connection::Instance()) {
        connection->Waiting(true);
        connection->sendSms(w_.phoneNumber->text());
    }
    CanPressSendCode = true;
    // Starts the countdown whether or not a reply comes. When it runs out the phone form opens
    // again, so a lost reply does not block the button for good.
    timerSmsAgian = WeNeedSecondForGetSMS;
}

// --- The code form.

void InComeManager::VersionAccepted() {
    // The error box takes precedence: update hides debugBox when it shows the error, and a late
    // reply must not bring it back.
    if (!w_.ConnectionErrorBox->visible())
        show(w_.debugBox, true);
}

void InComeManager::SmsNotSent() {
    // Only frees the button for another try; a countdown already started goes on.
    smsRequestPending_ = false;
}

void InComeManager::ReadyForInsertCode() {
    smsRequestPending_ = false;
    w_.titlepanel->setText(kCodeTitle);
    CanPressVerify = true;
    show(w_.SendSMSBtn, false);
    // The phone field is hidden but not emptied, because the verification and the saved login
    // still read the number from it.
    show(w_.phoneNumber, false);
    show(w_.Referral, false);
    show(w_.VerifyCodeLoginBtn, true);
    show(w_.code, true);
    w_.SendSMSBtn->tweenAlpha(0, 0.1);
    w_.phoneNumber->tweenAlpha(0, 0.1);
    w_.Referral->tweenAlpha(0, 0.1);
    fadeIn(*w_.VerifyCodeLoginBtn, 1.5);
    fadeIn(*w_.code, 1.5);
}

// The referral field, hidden by now, still holds its text. It is read at this press and kept in
// ReferralString, since the login request that carries it goes out only after the code is
// accepted.
void InComeManager::VerifyCodeFunction() {
    if (!CanPressVerify)
        return;
    // The code goes into the server's own text: Persian digits as ASCII, no separator.
    ReferralString = NormaliseTypedCode(w_.Referral->text(), kLongestReferral);
    SendToServer(NetMsg_Main::VerifySmsCode, w_.phoneNumber->text() + "," + w_.code->text());
}

void InComeManager::VerifyCodeFunctionFromServer(const std::string& data) {
    // Only the exact text "1" means success; any other reply counts as a wrong code and starts the
    // refusal pause.
    if (data == "1") {
        startRoutine(loadLoading());
        if (Connection* connection = Connection::Instance()) {
            platform::KeyValueStore& store = connection->keyValueStore();
            // Stored before AskGetUserDataFromServer is started, as that routine reads the same
            // keys back to build the request.
            store.SetInt(client::kLoginKey, 1);
            store.SetString(client::kPhoneNumberKey, w_.phoneNumber->text());
            store.SetString(client::kDeviceIdKey, platform::DeviceUniqueIdentifier(store));
        }
        // Runs beside loadLoading: the loading panel appears after 0.25 s and the request goes out
        // after 2 s.
        startRoutine(AskGetUserDataFromServer());
        return;
    }
    CanPressVerify = false;
    w_.code->setText("");
    settings_.sound.Play("error");
    startRoutine(SetErrorMassage(kWrongCode));
    Shake(*w_.VerifyCodeLoginBtn);
    startRoutine(AllowVerifyLater());
}

engine::Routine InComeManager::AllowVerifyLater() {
    co_await WaitSeconds{kRefusalPause};
    CanPressVerify = true;
}

engine::Routine InComeManager::loadLoading() {
    settings_.sound.Play("select");
    Boom(*w_.VerifyCodeLoginBtn);
    co_await WaitSeconds{0.25};
    show(w_.loadingPanel, true);
}

engine::Routine InComeManager::AskGetUserDataFromServer() {
    co_await WaitSeconds{1};
    // Moves the bar a little so that the wait shows progress; a random 0.5 gives 0.15.
    SetLoad(static_cast<float>(0.1 + 0.1 * random().unit()));
    co_await WaitSeconds{1};
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        co_return;
    platform::KeyValueStore& store = connection->keyValueStore();
    std::string data;
    // Both branches give the device id, then the phone number; the typed number serves when no
    // login is stored. The referral code follows as the third field, so without one the text ends
    // in a comma.
    if (store.GetInt(client::kLoginKey) == 1) {
        data =
            store.GetString(client::kDeviceIdKey) + "," + store.GetString(client::kPhoneNumberKey);
    } else {
        data = platform::DeviceUniqueIdentifier(store) + "," + w_.phoneNumber->text();
    }
    SendToServer(NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
                 data + "," + ReferralString);
}

// --- The error strip.

engine::Routine InComeManager::SetErrorMassage(std::string text) {
    // The text is taken by value so that the routine owns it, however long the caller's own string
    // lives.
    w_.errorMsg->setText(std::move(text));
    show(w_.errorBox, true);
    w_.errorBox->tweenPosition(layout::kErrorStripShown, 0.5).setEase(ui::Ease::Linear);
    w_.errorBox->tweenAlpha(1, 0.5);
    co_await WaitSeconds{5};
    show(w_.errorBox, false);
    // The strip is already hidden, so it goes back to its start unseen, ready to slide in for the
    // next message.
    w_.errorBox->tweenPosition(layout::kErrorStripHome, 0.5);
    w_.errorBox->tweenAlpha(0, 0.5);
}

// --- Replies and the other panels.

void InComeManager::LoginFailedEvaluationAgain() {
    show(w_.loadingPanel, false);
    if (Connection* connection = Connection::Instance())
        connection->PlayAudio();
    ReadyRule();
}

void InComeManager::ShowLoadingPanel() {
    show(w_.loadingPanel, true);
    show(w_.debugBox, false);
}

void InComeManager::SetLoad(float value) {
    w_.loadingPanelTimer->setValue(value);
}

void InComeManager::HandleTestConnection(const std::string& data) {
    w_.testConnectionText->setText(data);
}

void InComeManager::ForcedUpdate(const std::string& link) {
    // Kept because the link is opened only when the player presses the update button.
    updateLink = link;
    show(w_.ForceUpdate, true);
    show(w_.debugBox, false);
}

void InComeManager::DoForcedUpdate() {
    if (Connection* connection = Connection::Instance())
        connection->OpenUrl(updateLink);
}

void InComeManager::trtyAgain() {
    Connection* connection = Connection::Instance();
    hideWaitingOverlays(connection);
    show(w_.ConnectionErrorBox, false);
    // Without the reset, the reloaded scene would find the counter still above 20 and could show
    // the error box at once.
    if (connection != nullptr)
        connection->counterServerTimer = 0;
    engine().loadScene(client::kLoginSceneName);
}

// The two test buttons pass 1 and 2, sent as the whole message; HandleTestConnection puts the text
// it is given on screen unchanged.
void InComeManager::TestConnection(int type) {
    SendToServer(NetMsg_Main::testConnection, std::to_string(type));
}

}  // namespace lobby
