// The login scene in each of its states, checked as a player sees it: no two shown
// elements drawn over each other, covers that hide what they cover, and the
// developer test buttons nowhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/message_codes.h"
#include "tests/client/lobby/layout_check.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby_testing::LobbyClient;
using protocol::code;
using protocol::NetMsg_Main;

using Setup = std::function<void(LobbyClient&)>;

// Right after the version reply the developer test buttons are still expected on screen, as a
// state below shows. After 1.1 s they must be gone and the rules panel in place.
void toRules(LobbyClient& c) {
    c.connectAndAnswerVersion();
    c.runFor(1.1);
}

void toPhoneForm(LobbyClient& c) {
    toRules(c);
    c.click("AcceptRule");
    // The rules panel covers the form until it has slid away, so the form is used only after this
    // wait.
    c.runFor(1.6);
}

void toCodeForm(LobbyClient& c) {
    toPhoneForm(c);
    c.typeInto("phoneNumber", "09123456789");
    c.click("SendSMSBtn");
    // Time for the request to go out before the answer comes. The reply "1" opens the code form;
    // the state with "-1" stays on the phone form.
    c.runFor(0.6);
    c.server->send(code(NetMsg_Main::sendsms), "1");
    c.runFor(1.6);
}

/// On the code form, a code is typed and verified, and the server answers `reply`.
void verifyAnswered(LobbyClient& c, const char* reply) {
    toCodeForm(c);
    c.typeInto("code", "1234");
    c.click("VerifyCodeLoginBtn");
    c.runFor(0.2);
    // No wait follows the reply here, because each caller looks at a different moment after it.
    c.server->send(code(NetMsg_Main::VerifySmsCode), reply);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LayoutCase {
    const char* name;
    Setup setup;
    bool testButtonsShown = false;
};

class LoginLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LoginLayout, NothingIsDrawnOverAnythingElse) {
    LobbyClient c;
    GetParam().setup(c);
    const auto screens = lobby::ScreensBottomToTop(*c.engine);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // faults found.
    EXPECT_EQ(lobby_testing::LayoutFaults(screens), std::vector<std::string>{});
    EXPECT_EQ(c.shown("debugBox"), GetParam().testButtonsShown);
}

const LayoutCase kStates[] = {
    {"connecting", [](LobbyClient& c) { c.frames(1); }},
    {"waiting_for_the_version",
     [](LobbyClient& c) {
         // Waits for the version request just as connectAndAnswerVersion() does but leaves it
         // unanswered, which holds the scene in this state.
         c.driver.framesUntil([&] { return c.server->count(code(NetMsg_Main::checkUpdate)) > 0; },
                              100);
         c.runFor(0.5);
     }},
    {"just_after_the_version_reply", [](LobbyClient& c) { c.connectAndAnswerVersion(); }, true},
    {"forced_update", [](LobbyClient& c) { c.connectAndAnswerVersion("99"); }},
    {"automatic_login",
     [](LobbyClient& c) {
         // The login scene is already loaded, but the flag is stored before the version is
         // answered and so before the login goes on.
         c.store->SetInt(client::kLoginKey, 1);
         toRules(c);
     }},
    {"rules_panel", toRules},
    {"phone_form_with_its_hint", toPhoneForm},
    {"phone_form_after_a_code_not_sent_with_the_countdown_running",
     [](LobbyClient& c) {
         toPhoneForm(c);
         c.typeInto("phoneNumber", "09123456789");
         c.click("SendSMSBtn");
         c.runFor(0.6);
         c.server->send(code(NetMsg_Main::sendsms), "-1");
         c.runFor(1.2);
     }},
    {"code_form_with_the_countdown", toCodeForm},
    {"code_form_with_a_wrong_code_and_a_toast",
     [](LobbyClient& c) {
         verifyAnswered(c, "-1");
         c.server->send(code(NetMsg_Main::haveMessage), "پیام آزمایشی");
         c.runFor(0.7);
     }},
    {"loading",
     [](LobbyClient& c) {
         verifyAnswered(c, "1");
         c.runFor(0.6);
     }},
    {"connection_error",
     [](LobbyClient& c) {
         // Set before the first frame, so the connection is never taken in. The 23 s are there to
         // outlast the client's connecting phase and bring up the error.
         c.server->silent = true;
         c.runFor(23);
     }},
};

INSTANTIATE_TEST_SUITE_P(States, LoginLayout, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<LayoutCase>& state) {
                             return std::string(state.param.name);
                         });

}  // namespace
