// The home scene and the room choice in each of their states, checked as a player
// sees them: no two shown elements drawn over each other and covers that hide what
// they cover, and the longest names kept in their places.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/lobby/home_manager.h"
#include "client/lobby/shop_controller.h"
#include "tests/client/lobby/layout_check.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby_testing::kLongestName;
using lobby_testing::LobbyClient;

using Setup = std::function<void(LobbyClient&)>;

// One state to check: the scene to enter and the steps that bring it into that state. setup runs
// after the scene has been entered, so whatever must be known earlier is set in the test body or
// needs a second load, as in home_news.
struct LayoutCase {
    const char* name;
    const char* scene;
    Setup setup;
};

class LobbyLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LobbyLayout, NothingIsDrawnOverAnythingElse) {
    LobbyClient c;
    c.connectAndAnswerVersion();
    // Set before the scene is entered, so that it opens with these values in place. The two-digit
    // count and the longest name take more room than everyday values would.
    c.connection().canDailyGift = true;
    c.connection().canRate = true;
    c.connection().partyInvitedYouCount = 12;
    c.connection().userName = kLongestName;
    c.enterScene(GetParam().scene);
    GetParam().setup(c);
    // Gives what setup pressed or sent last half a second to take effect before the trees are
    // read.
    c.runFor(0.5);
    const auto screens = lobby::ScreensBottomToTop(*c.engine);
    // Compared with an empty list rather than asked whether it is empty, so that a failure prints
    // the faults by path.
    EXPECT_EQ(lobby_testing::LayoutFaults(screens), std::vector<std::string>{});
    EXPECT_EQ(lobby_testing::UnfittedTextsHolding(screens, kLongestName),
              std::vector<std::string>{});
}

// Each entry runs with a client of its own, so no state leans on the one before it. The lambdas
// capture nothing and act only through the client handed to them.
const LayoutCase kStates[] = {
    {"home", client::kHomeSceneName, [](LobbyClient& c) { c.runFor(6); }},
    {"home_quit_box", client::kHomeSceneName, [](LobbyClient& c) { c.click("OpenQuitGame"); }},
    {"home_referral_ladder", client::kHomeSceneName,
     [](LobbyClient& c) {
         c.click("StartAddFrame");
         c.server->send(64, "3|1,500;2,3;5,1;3,4;6,1;4,2;1,100;1,200;2,7;1,900");
     }},
    {"home_invitations", client::kHomeSceneName,
     [](LobbyClient& c) {
         c.click("StartGetInviteParty");
         // The first and the last of the four entries carry the longest name, with short ones
         // between them.
         c.server->send(84, "1," + std::string(kLongestName) + ",3,55|2,سارا,1,66|3,رضا,2,77|4," +
                                kLongestName + ",0,88");
     }},
    {"home_daily_gift", client::kHomeSceneName,
     [](LobbyClient& c) {
         c.click("dailyGiftBox");
         c.server->send(90, "3,1700003725,2");
     }},
    {"home_news", client::kHomeSceneName,
     [](LobbyClient& c) {
         // Home has already been entered when setup runs, so the news is put in place and the
         // scene is loaded a second time to start with it.
         c.connection().sNewsStatus = true;
         c.connection().ui.news = {"خبر", "متن خبر", true, "", false, "بیشتر بخوانید", true};
         c.engine->loadScene(client::kHomeSceneName);
     }},
    {"room_choice", client::kMainSceneName,
     [](LobbyClient& c) {
         c.server->send(27, "a.png,1,|b.png,2,https://example.com/b|c.png,0,|d.png,0,");
     }},
    {"room_choice_waiting", client::kMainSceneName,
     [](LobbyClient& c) {
         c.click("typeCard0");
         // The longest name is paired with a short one, and 65 seconds take the waiting past a
         // full minute before the check.
         c.server->send(28, std::string(kLongestName) + ",2,50,3,20000001|رضا,3,10,1,20000003", 1);
         c.runFor(65);
     }},
    {"room_choice_with_a_toast", client::kMainSceneName,
     [](LobbyClient& c) { c.click("typeCard1"); }},
    {"home_referral_with_a_toast", client::kHomeSceneName,
     [](LobbyClient& c) {
         c.click("StartAddFrame");
         c.server->send(64, "3|1,500;2,3;5,1;3,4;6,1;4,2;1,100;1,200;2,7;1,900");
         c.server->send(68, "پیام آزمایشی");
     }},
    {"shop_coins", client::kShopSceneName,
     [](LobbyClient& c) {
         c.server->send(52, "1,5000,8000,10000|2,12000,15000,0|3,30000,30000,40000|", 1);
         c.server->send(41, "1,300,1|2,500,0|3,700,0|4,900,0|5,990,1|", 5);
         c.server->send(41, "1,300,1|2,300,0|3,300,0|4,300,0|5,3,0|6,3,0|7,3,0|8,3,0|", 7);
     }},
    {"shop_offer", client::kShopSceneName,
     [](LobbyClient& c) {
         c.server->send(52, "", 1);
         c.server->send(23, "7,9,بسته طلایی,2,5000,7,1700090061,8000,10000,0,1");
         // The replies get 0.2 seconds to arrive before the tab is pressed, as in the other shop
         // cases that open a tab.
         c.runFor(0.2);
         c.click("go_offers");
     }},
    {"shop_stickers", client::kShopSceneName,
     [](LobbyClient& c) {
         c.server->send(52, "", 1);
         c.server->send(41, "1,300,1|2,300,0|3,300,0|4,300,0|5,3,0|6,3,0|7,3,0|8,3,0|", 7);
         c.runFor(0.2);
         c.click("go_stickers");
     }},
    {"shop_card_back_preview", client::kShopSceneName,
     [](LobbyClient& c) {
         c.server->send(52, "", 1);
         c.server->send(41, "1,300,1|", 5);
         c.runFor(0.2);
         c.click("go_backCarts");
         // Chosen by a direct call instead of a press, with the same 5 and 1 that the reply above
         // carries.
         lobby::ShopController::Instance()->Choose(5, 1);
     }},
    {"shop_gift_code_with_a_toast", client::kShopSceneName,
     [](LobbyClient& c) {
         c.server->send(52, "", 1);
         c.runFor(0.2);
         c.click("go_giftCodes");
         // Pressed without any code having been typed.
         c.click("btngiftCode");
     }},
    {"room_choice_environments", client::kMainSceneName,
     [](LobbyClient& c) { c.click("enButton"); }},
    {"room_choice_rules", client::kMainSceneName, [](LobbyClient& c) { c.click("rulesButton"); }},
    {"wheel_free", client::kWheelSceneName, [](LobbyClient& c) { c.runFor(1); }},
    {"wheel_video", client::kWheelSceneName,
     [](LobbyClient& c) {
         // The wheel cases from here on share this press and differ in when they look: 2 and 8.3
         // seconds after it, and 13.5 seconds with a reply sent at 7. The test body adds its half
         // second to each.
         c.click("spinBtnFreeNew");
         c.runFor(2);
     }},
    {"wheel_turning", client::kWheelSceneName,
     [](LobbyClient& c) {
         c.click("spinBtnFreeNew");
         c.runFor(8.3);
     }},
    {"wheel_credited_with_a_toast", client::kWheelSceneName,
     [](LobbyClient& c) {
         c.click("spinBtnFreeNew");
         c.runFor(7);
         c.server->send(8, "1000,1,1800000000,1700021600,", 2);
         c.runFor(6.5);
     }},
};

// The name of a state becomes the end of its test's name, so a failure tells which state broke
// instead of giving an index. gtest accepts only letters, digits and underscores there and needs
// each name to be unique.
INSTANTIATE_TEST_SUITE_P(States, LobbyLayout, ::testing::ValuesIn(kStates),
                         [](const auto& state) { return std::string(state.param.name); });

}  // namespace
