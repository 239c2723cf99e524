// The login scene against a scripted server: the version gate, the stored login,
// the phone and code forms with their countdown, and the connection error box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "client/net/scene_registry.h"
#include "platform/device_identifier.h"
#include "tests/client/lobby/lobby_test_support.h"
#include "ui/slider.h"
#include "ui/widget.h"

namespace {

using lobby_testing::LobbyClient;
using lobby_testing::SceneOptions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Message numbers. The tests count what the client sent under a number and script the server's
// reply under the same one; kAccount is used here only from the server's side.
constexpr int kVersion = 2, kSendSms = 3, kVerify = 4, kStoredLogin = 5, kRegister = 7,
              kAccount = 8, kTest = 59;

// These texts are compared whole, so the full stop that ends kCodeTitle and is absent from the
// others matters.
constexpr const char* kPhoneTitle = "شماره تلفن خود را جهت ثبت نام وارد کنید";
constexpr const char* kCodeTitle = "کد پیامک شده را وارد کنید.";
constexpr const char* kActivePhoneHint = "شماره تلفن فعال وارد کنید";
constexpr const char* kWrongPhone = "شماره تلفن صحیح وارد کنید";
constexpr const char* kWrongCode = "کد دریافت شده اشتباه است";

std::string toastText(LobbyClient& c) {
    return c.toastText();
}

// Used where one sound too many is the failure, which looking at the last sound alone would not
// show.
int countOf(const std::vector<std::string>& sounds, const std::string& key) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
}

/// A client whose version check passed and whose rules panel is open.
std::unique_ptr<LobbyClient> atRules(SceneOptions options = {}) {
    auto c = std::make_unique<LobbyClient>(options);
    c->connectAndAnswerVersion();
    // Gives the client just over a second after the version reply, by which time the rules panel
    // is expected to be open.
    c->runFor(1.1);
    return c;
}

/// A client on the phone form.
std::unique_ptr<LobbyClient> atPhoneForm(SceneOptions options = {}) {
    auto c = atRules(options);
    // EXPECT rather than ASSERT: a gtest ASSERT returns without a value, which a function
    // returning a client cannot do. If the press misses, the helper still hands back its client
    // and the caller's checks fail.
    EXPECT_TRUE(c->click("AcceptRule"));
    c->runFor(1.0);
    return c;
}

/// A client on the code form for `phone` (the referral typed before sending).
std::unique_ptr<LobbyClient> atCodeForm(const std::string& phone = "09123456789",
                                        const std::string& referral = "",
                                        SceneOptions options = {}) {
    auto c = atPhoneForm(options);
    c->typeInto("phoneNumber", phone);
    // The referral has to go in before the press, because its field is hidden once the code form
    // opens.
    if (!referral.empty())
        c->typeInto("Referral", referral);
    EXPECT_TRUE(c->click("SendSMSBtn"));
    // The request leaves a moment after the press, not with it, so the reply is sent only after
    // that moment. The answer "1" says that the SMS went out and opens the code form; "-1" would
    // keep the phone form.
    c->runFor(0.6);
    c->server->send(kSendSms, "1");
    c->frames(2);
    return c;
}

// --- Start of the scene and the version gate.

TEST(LoginScene, StartsWithTheFormHiddenAndACountdownThatStopsAtOnce) {
    LobbyClient c;
    // The first frame still draws 00:00; the second empties the text and leaves timerSmsAgian at
    // -2, the same resting value that a countdown has after running out.
    c.frames(1);
    EXPECT_EQ(c.textOf("timer"), "00:00");
    c.frames(1);
    EXPECT_EQ(c.textOf("timer"), "");
    EXPECT_EQ(c.login().timerSmsAgian, -2);
    EXPECT_FALSE(c.shown("mainBox"));
    EXPECT_FALSE(c.shown("RullPanel"));
    EXPECT_FALSE(c.shown("debugBox"));  // not before the version reply
    EXPECT_EQ(c.textOf("versionCode"), "CafeBazaar (2.5.1)");
    EXPECT_FALSE(c.connection().ui.musicPlaying);
}

// The newcomer must already count as destroyed when add returns, before any frame runs, and
// Instance() must go on naming the first manager. Counting the boxes called mainBox on the canvas
// catches a duplicate that builds its widgets before noticing that it is one.
TEST(LoginScene, ASecondManagerInTheSceneRemovesItself) {
    LobbyClient c;
    lobby::InComeManager* first = &c.login();
    auto& second =
        c.engine->activeScene().add<lobby::InComeManager>(c.sceneCanvas(), c.settings.login);
    EXPECT_TRUE(second.destroyed());
    c.frames(1);
    EXPECT_EQ(lobby::InComeManager::Instance(), first);
    int forms = 0;
    for (const auto& child : c.sceneCanvas().root().children())
        forms += child->name() == "mainBox" ? 1 : 0;
    EXPECT_EQ(forms, 1) << "the removed manager built a screen of its own";
}

// The build number is held against the minimum from the version reply: 1 and 4 are below 5 and are
// stopped, while 5 equals it and passes. The link is kept in updateLink as received, so the second
// case finds its javascript text there although pressing the button opens nothing.
TEST(LoginScene, VersionGateBlocksAnOldBuildAndOpensOnlyWebAddresses) {
    const struct {
        const char* gameVersion;
        const char* minimum;
        const char* link;
        bool forced;
        std::vector<std::string> opened;
    } cases[] = {
        {"1", "5", "https://example.com/new", true, {"https://example.com/new"}},
        {"4", "5", "javascript:alert(1)", true, {}},
        {"5", "5", "https://example.com/new", false, {}},
        {"9", "5", "https://example.com/new", false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.gameVersion) + " vs " + k.minimum);
        SceneOptions options;
        options.gameVersion = k.gameVersion;
        LobbyClient c(options);
        c.connectAndAnswerVersion(k.minimum, k.link);
        // Three seconds are more than the login step needs after the version reply, so a gate that
        // merely delayed the rules would be noticed.
        c.runFor(3);
        EXPECT_EQ(c.shown("ForceUpdate"), k.forced);
        EXPECT_EQ(c.shown("RullPanel"), !k.forced);
        EXPECT_FALSE(c.shown("mainBox"));
        EXPECT_EQ(c.connection().needForcedUpdate, k.forced);
        if (k.forced) {
            EXPECT_EQ(c.login().updateLink, k.link);
            EXPECT_TRUE(c.click("DoForcedUpdate"));
            EXPECT_EQ(c.openedUrls, k.opened);
        }
        // Neither outcome may send anything further by itself: a stopped build stays at the update
        // box, and one that passed waits at the rules, as no login is stored.
        EXPECT_EQ(c.server->count(kStoredLogin) + c.server->count(kSendSms), 0u);
    }
}

// --- The first-time path.

TEST(LoginScene, WithoutAStoredLoginTheRulesLeadToThePhoneForm) {
    auto c = atRules();
    EXPECT_TRUE(c->shown("RullPanel"));
    // The debug box is gone again once the rules are open, which is why the test of its buttons
    // presses them straight after the version reply.
    EXPECT_FALSE(c->shown("debugBox"));
    EXPECT_TRUE(c->connection().ui.musicPlaying);
    EXPECT_FALSE(c->shown("mainBox"));

    ASSERT_TRUE(c->click("AcceptRule"));
    EXPECT_EQ(c->sounds.back(), "select");
    c->runFor(1.0);
    EXPECT_FALSE(c->shown("RullPanel"));
    EXPECT_TRUE(c->shown("mainBox"));
    // One second after the press the form must have reached full opacity, not merely be switched
    // on.
    EXPECT_FLOAT_EQ(c->login().widgets().mainBox->alpha(), 1.0f);
    EXPECT_EQ(c->textOf("titlepanel"), kPhoneTitle);
    EXPECT_TRUE(c->shown("phoneNumber"));
    EXPECT_TRUE(c->shown("Referral"));
    EXPECT_TRUE(c->shown("SendSMSBtn"));
    EXPECT_FALSE(c->shown("code"));
    EXPECT_FALSE(c->shown("VerifyCodeLoginBtn"));
}

// The length is counted in characters, not bytes: the eleven Persian digits take 22 bytes in UTF-8
// and pass, while ten ASCII digits are refused. A refusal sends nothing, empties the field and
// shows the error text.
TEST(LoginScene, OnlyAnElevenCharacterPhoneTextIsSentAsTyped) {
    const struct {
        const char* phone;
        bool sent;
    } cases[] = {
        {"09123456789", true},
        {"abcdefghijk", true},    // no digit check
        {"۰۹۱۲۳۴۵۶۷۸۹", true},    // Persian digits go as typed
        {"0912345678", false},    // ten characters
        {"091234567890", false},  // twelve
        {"", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.phone);
        auto c = atPhoneForm();
        c->typeInto("phoneNumber", k.phone);
        // Accepting the rules has already played a sound; clearing the list lets the exact match
        // below see this press alone.
        c->sounds.clear();
        ASSERT_TRUE(c->click("SendSMSBtn"));
        c->runFor(0.6);
        if (k.sent) {
            EXPECT_THAT(c->server->dataOf(kSendSms), ElementsAre(k.phone));
            EXPECT_THAT(c->sounds, ElementsAre("select"));
            EXPECT_TRUE(c->connection().ui.waitingVisible);
            // The countdown starts with the request and does not wait for the answer. The lower
            // bound leaves room for seconds already counted off.
            EXPECT_GE(c->login().timerSmsAgian, 100);
        } else {
            EXPECT_THAT(c->server->dataOf(kSendSms), IsEmpty());
            EXPECT_THAT(c->sounds, ElementsAre("error"));
            EXPECT_EQ(c->textOf("phoneNumber"), "");
            EXPECT_TRUE(c->shown("errorBox"));
            EXPECT_EQ(c->textOf("errorMsg"), kWrongPhone);
        }
    }
}

// A request is guarded in two stretches: between the press and the moment it leaves, and from then
// until the answer. One press and one call fall into these stretches, and the server must still
// see the number once.
TEST(LoginScene, APressWhileTheCodeRequestIsUnansweredSendsNothing) {
    auto c = atPhoneForm();
    c->typeInto("phoneNumber", "09123456789");
    ASSERT_TRUE(c->click("SendSMSBtn"));
    c->frames(2);
    ASSERT_TRUE(c->click("SendSMSBtn"));  // before the request has left
    c->runFor(0.6);
    // Called directly, since the waiting overlay is up by now and a click could land on it instead
    // of the button.
    c->login().SendSmsFunction();  // after it left, before any answer
    c->runFor(0.6);
    EXPECT_THAT(c->server->dataOf(kSendSms), ElementsAre("09123456789"));

    // "Not sent": the phone form stays, and the next press asks again.
    c->server->send(kSendSms, "-1");
    c->frames(2);
    EXPECT_FALSE(c->shown("code"));
    // The "-1" answer ends the guard although the countdown had started, so this call goes through
    // and the number appears a second time in the list.
    c->login().SendSmsFunction();
    c->runFor(0.6);
    EXPECT_THAT(c->server->dataOf(kSendSms), ElementsAre("09123456789", "09123456789"));
}

// The first refusal opens a pause in which another wrong number is ignored without a sound or a
// cleared field: "456" stays in place and the error count stays at 1. After five seconds the same
// text is refused afresh, which brings the count to 2 and empties the field.
TEST(LoginScene, AfterARefusedNumberFurtherWrongNumbersDoNothingForFiveSeconds) {
    auto c = atPhoneForm();
    c->typeInto("phoneNumber", "123");
    c->click("SendSMSBtn");
    ASSERT_EQ(countOf(c->sounds, "error"), 1);

    c->typeInto("phoneNumber", "456");
    c->click("SendSMSBtn");
    EXPECT_EQ(countOf(c->sounds, "error"), 1);
    EXPECT_EQ(c->textOf("phoneNumber"), "456");

    c->runFor(5);
    c->click("SendSMSBtn");
    EXPECT_EQ(countOf(c->sounds, "error"), 2);
    EXPECT_EQ(c->textOf("phoneNumber"), "");
}

TEST(LoginScene, AnSmsThatWasNotSentLeavesThePhoneFormWithAToast) {
    auto c = atPhoneForm();
    c->typeInto("phoneNumber", "09123456789");
    c->click("SendSMSBtn");
    c->runFor(0.6);
    // A failed delivery has to take the waiting overlay down as well, or the phone form would stay
    // covered and the player could not try again.
    c->server->send(kSendSms, "-1");
    c->frames(2);
    EXPECT_EQ(toastText(*c), "متاسفانه پیامک ارسال نشد، دقایقی دیگر تلاش کنید");
    EXPECT_FALSE(c->connection().ui.waitingVisible);
    EXPECT_TRUE(c->shown("phoneNumber"));
    EXPECT_FALSE(c->shown("code"));
}

TEST(LoginScene, ASentSmsOpensTheCodeFormAndItsCountdownReadsMinutesFirst) {
    SceneOptions options;
    // 75 is one minute and 15 seconds, so the two halves differ and a swapped order would show as
    // 15:01.
    options.smsCountdownSeconds = 75;
    auto c = atCodeForm("09123456789", "", options);
    EXPECT_FALSE(c->connection().ui.waitingVisible);
    EXPECT_EQ(c->textOf("titlepanel"), kCodeTitle);
    EXPECT_TRUE(c->shown("code"));
    EXPECT_TRUE(c->shown("VerifyCodeLoginBtn"));
    EXPECT_FALSE(c->shown("phoneNumber"));
    EXPECT_FALSE(c->shown("Referral"));
    EXPECT_FALSE(c->shown("SendSMSBtn"));
    // The countdown started at 75 when the request left; the next tick shows it as it stood.
    const std::string shown = c->textOf("timer");
    EXPECT_EQ(shown, "01:15");
}

TEST(LoginScene, WhenTheCountdownEndsThePhoneFormComesBackEmpty) {
    SceneOptions options;
    // Short enough to run out within the test: opening the code form uses about 0.6 seconds of it,
    // and the five seconds below cover the rest together with the steps down to -2.
    options.smsCountdownSeconds = 3;
    auto c = atCodeForm("09123456789", "", options);
    ASSERT_TRUE(c->shown("code"));
    c->runFor(5);
    EXPECT_EQ(c->login().timerSmsAgian, -2);
    EXPECT_TRUE(c->shown("phoneNumber"));
    EXPECT_FALSE(c->shown("code"));
    EXPECT_EQ(c->textOf("phoneNumber"), "");
    EXPECT_EQ(c->textOf("timer"), "");
    EXPECT_TRUE(c->shown("errorBox"));
    EXPECT_EQ(c->textOf("errorMsg"), kActivePhoneHint);
}

// Unlike the request for a code, verifying has no guard against a second press, so two presses
// before any reply send two equal messages. The phone number and the code travel as one text
// joined by a comma.
TEST(LoginScene, EveryVerifyPressSendsTheCodeAgain) {
    auto c = atCodeForm();
    c->typeInto("code", "4821");
    c->click("VerifyCodeLoginBtn");
    c->click("VerifyCodeLoginBtn");
    EXPECT_THAT(c->server->dataOf(kVerify), ElementsAre("09123456789,4821", "09123456789,4821"));
}

TEST(LoginScene, AWrongCodeEmptiesTheInputAndDisablesVerifyForFiveSeconds) {
    auto c = atCodeForm();
    c->typeInto("code", "1111");
    c->click("VerifyCodeLoginBtn");
    c->server->send(kVerify, "0");
    c->frames(2);
    EXPECT_EQ(c->textOf("code"), "");
    EXPECT_EQ(c->textOf("errorMsg"), kWrongCode);
    EXPECT_EQ(c->sounds.back(), "error");
    // The key must not appear after a wrong code: a login stored as 1 would be sent at the next
    // start in place of showing the rules.
    EXPECT_FALSE(c->store->HasKey("login"));

    // During the pause the press sends nothing, so the count stays at 1 and the new code stays in
    // the field. The same press after five seconds sends 2222 without it being typed again.
    c->typeInto("code", "2222");
    c->click("VerifyCodeLoginBtn");
    EXPECT_EQ(c->server->count(kVerify), 1u);
    c->runFor(5);
    c->click("VerifyCodeLoginBtn");
    EXPECT_THAT(c->server->dataOf(kVerify), ElementsAre("09123456789,1111", "09123456789,2222"));
}

// The limit of 16 counts characters, and a longer text is dropped whole instead of being cut.
// Separators have to go because the register message is itself joined by commas: the last case
// loses its spaces and signs, and only 76123221 is left.
TEST(LoginScene, ARightCodeStoresTheLoginAndRegistersWithTheReferral) {
    const struct {
        const char* referral;
        const char* sent;
    } cases[] = {
        {"", ""},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},  // 16 characters: kept
        {"ABCDEFGHIJKLMNOPQ", ""},                 // 17: dropped
        {"سلامسلامسلامسلام", "سلامسلامسلامسلام"},  // 16 characters in 32 bytes: kept
        {"۷۶۱۲۳۲۲۱", "76123221"},                  // Persian digits go as ASCII
        {" 7612,32|21$; ", "76123221"},            // no separator reaches the server's text
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.referral);
        auto c = atCodeForm("09123456789", k.referral);
        c->typeInto("code", "4821");
        c->click("VerifyCodeLoginBtn");
        c->server->send(kVerify, "1");
        c->frames(2);
        EXPECT_EQ(c->store->GetInt("login"), 1);
        EXPECT_EQ(c->store->GetString("phone_number"), "09123456789");
        // The identifier is asked for with this client's own store and compared with what the
        // login wrote, so the test depends on no fixed value, only on its length of 32.
        const std::string device = platform::DeviceUniqueIdentifier(*c->store);
        EXPECT_EQ(c->store->GetString("device_id"), device);
        EXPECT_EQ(device.size(), 32u);

        c->runFor(0.3);
        EXPECT_TRUE(c->shown("loadingPanel"));
        // Registration is held back: the loading panel is up first with nothing sent, and the
        // request is out two seconds later, with the bar between 0.1 and 0.2.
        EXPECT_EQ(c->server->count(kRegister), 0u);
        c->runFor(2.0);
        const float bar = c->login().widgets().loadingPanelTimer->value();
        EXPECT_GE(bar, 0.1f);
        EXPECT_LE(bar, 0.2f);
        // An empty or dropped referral still leaves the second comma, so the message keeps its
        // three fields.
        EXPECT_THAT(c->server->dataOf(kRegister), ElementsAre(device + ",09123456789," + k.sent));
    }
}

// --- The stored login.

TEST(LoginScene, AStoredLoginIsSentAndCoversTheSceneUntilTheAccountArrives) {
    LobbyClient c;
    // The same three keys that a right code writes, set before the client connects so that the
    // login step finds them.
    c.store->SetInt("login", 1);
    c.store->SetString("phone_number", "09120000000");
    c.store->SetString("device_id", "0123456789abcdef0123456789abcdef");
    c.connectAndAnswerVersion();
    c.runFor(1.1);
    EXPECT_THAT(c.server->dataOf(kStoredLogin),
                ElementsAre("0123456789abcdef0123456789abcdef,09120000000"));
    EXPECT_TRUE(c.shown("loadingPanel"));
    EXPECT_FALSE(c.shown("RullPanel"));
    EXPECT_FALSE(c.shown("mainBox"));
    EXPECT_FALSE(c.connection().ui.musicPlaying);

    // The account comes in three numbered parts and the bar follows them: about 0.6 after the
    // first and at least 0.85 after the second. The name shown later is the second field of part
    // one, and the 250 coins are the first field of part two.
    c.server->send(kAccount, "12345678,Sara,3,10,20", 1);
    c.frames(2);
    EXPECT_GE(c.login().widgets().loadingPanelTimer->value(), 0.55f);
    EXPECT_LE(c.login().widgets().loadingPanelTimer->value(), 0.65f);
    c.server->send(kAccount, "250,0,0,0,", 2);
    c.frames(2);
    EXPECT_GE(c.login().widgets().loadingPanelTimer->value(), 0.85f);
    c.server->send(kAccount, "0,0,,,,,0,,0,", 3);
    c.frames(2);
    // The last part does not change the scene at once: two frames later the login is still up, and
    // home is there after a further 1.1 seconds.
    EXPECT_EQ(c.sceneName(), client::kLoginSceneName);
    c.runFor(1.1);
    ASSERT_EQ(c.sceneName(), client::kHomeSceneName);
    EXPECT_FALSE(c.loginLoaded());
    EXPECT_EQ(c.textOf("UserName"), "Sara");
    EXPECT_EQ(c.textOf("Coins"), "250 سکه");
}

TEST(LoginScene, ARefusedStoredLoginClearsTheKeysAndOpensTheRules) {
    LobbyClient c;
    c.store->SetInt("login", 1);
    c.store->SetString("phone_number", "09120000000");
    c.store->SetString("device_id", "0123456789abcdef0123456789abcdef");
    c.connectAndAnswerVersion();
    c.runFor(1.1);
    ASSERT_TRUE(c.shown("loadingPanel"));

    // An empty reply is the refusal. It has to undo the loading panel and start the music, which a
    // stored login had kept silent.
    c.server->send(kStoredLogin, "");
    c.frames(2);
    EXPECT_FALSE(c.shown("loadingPanel"));
    EXPECT_TRUE(c.shown("RullPanel"));
    EXPECT_TRUE(c.connection().ui.musicPlaying);
    EXPECT_EQ(toastText(c), "نیازمند ورود مجدد به بازی هستید");
    // The defaults -1 and "x" tell a key that was overwritten from one that is missing: a removed
    // key would give back the default and fail here.
    EXPECT_EQ(c.store->GetInt("login", -1), 0);
    EXPECT_EQ(c.store->GetString("phone_number", "x"), "");
    EXPECT_EQ(c.store->GetString("device_id", "x"), "");
}

// --- The debug box and the connection error box.

TEST(LoginScene, TheTestButtonsSendTheirNumberAndShowTheEcho) {
    LobbyClient c;
    c.connectAndAnswerVersion();
    // Pressed in the order 2, 1, so the numbers sent must come from the buttons and not from a
    // count of presses.
    ASSERT_TRUE(c.click("TestConnection2"));
    ASSERT_TRUE(c.click("TestConnection1"));
    EXPECT_THAT(c.server->dataOf(kTest), ElementsAre("2", "1"));
    c.server->send(kTest, "echo 1");
    c.frames(2);
    EXPECT_EQ(c.textOf("testConnectionText"), "echo 1");
}

TEST(LoginScene, WithoutAConnectionTheErrorBoxOffersToTryAgain) {
    LobbyClient c;
    c.server->silent = true;  // listens, never answers: the client keeps connecting
    // After 19 seconds the client is still trying behind the waiting overlay; four seconds later
    // the box has taken the overlay's place. The limit therefore lies between 19 and 23 seconds,
    // and the test fixes it no closer.
    c.runFor(19);
    EXPECT_FALSE(c.shown("ConnectionErrorBox"));
    EXPECT_TRUE(c.connection().ui.waitingVisible);
    c.runFor(4);
    ASSERT_TRUE(c.shown("ConnectionErrorBox"));
    EXPECT_FALSE(c.connection().ui.waitingVisible);

    client::Connection* registered = &c.connection();
    // The reloaded scene has the same name as before, so only a higher generation shows that a new
    // login scene was registered.
    const auto before = client::SceneRegistry<client::LoginSceneManager>::Generation();
    ASSERT_TRUE(c.click("trtyAgain"));
    c.frames(1);
    EXPECT_EQ(c.sceneName(), client::kLoginSceneName);
    EXPECT_TRUE(c.loginLoaded());
    EXPECT_GT(client::SceneRegistry<client::LoginSceneManager>::Generation(), before);
    EXPECT_FALSE(c.shown("ConnectionErrorBox"));
    EXPECT_EQ(client::Connection::Instance(), registered);
    // After some 23 seconds of waiting, a value below 3 shows that the registered connection began
    // its count again.
    EXPECT_LT(registered->counterServerTimer, 3);
    // The reloaded scene brings a connection of its own, beside the registered one.
    auto* second = c.engine->activeScene().find<client::Connection>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, registered);

    // Once the server answers, the second connection's version reply starts the login.
    c.server->silent = false;
    // The reply is held until two version requests have arrived, and the ASSERT stops the test if
    // the second never comes.
    c.driver.framesUntil([&] { return c.server->count(kVersion) >= 2; }, 100);
    ASSERT_EQ(c.server->count(kVersion), 2u);
    c.server->send(kVersion, "1;https://example.com/update");
    c.runFor(1.2);
    EXPECT_TRUE(c.shown("RullPanel"));
}

TEST(LoginScene, AfterTryingAgainWithTheServerStillDownTheErrorBoxCanBePressedAgain) {
    LobbyClient c;
    c.server->silent = true;
    c.runFor(23);
    ASSERT_TRUE(c.shown("ConnectionErrorBox"));
    ASSERT_TRUE(c.click("trtyAgain"));
    c.frames(1);
    auto* second = c.engine->activeScene().find<client::Connection>();
    ASSERT_NE(second, nullptr);
    // In this second round two connections wait at the same time, each with a waiting flag of its
    // own, so the box is usable only if both flags are down.
    c.runFor(23);
    ASSERT_TRUE(c.shown("ConnectionErrorBox"));
    // No waiting overlay of either connection may lie over the box and take its press.
    EXPECT_FALSE(c.connection().ui.waitingVisible);
    EXPECT_FALSE(second->ui.waitingVisible);
    EXPECT_TRUE(c.click("trtyAgain"));
}

}  // namespace
