// The console's connection on the wire: one per process, the clock's live-room
// count, the token first on every request, and replies only for the page opening
// that asked.
#include "admin/pages/m_game_manager.h"
#include "admin/pages/m_home.h"
#include "admin/pages/m_user_manager.h"
#include "admin/pages/managment.h"
#include "tests/admin/console_rig.h"

namespace {

using console_test::ConsoleRig;
using console_test::Request;
using console_test::WithToken;

TEST_F(ConsoleRig, AsksTheLiveRoomCountAtEveryFifthClockTickOnAnyPage) {
    // Another page than home, which asks the count itself one second after it opens.
    open(admin::kNamesSceneName);
    runFor(20.5 - clock.now());
    std::vector<double> ticks;
    for (const Request& r : taken()) {
        if (r.code == 3018) {
            EXPECT_EQ(r.data, console_test::kToken);
            ticks.push_back(r.nextTime);
        }
    }
    EXPECT_EQ(ticks, (std::vector<double>{5, 10, 15, 20}));
}

TEST_F(ConsoleRig, ASecondCopyOfTheConnectionRemovesItselfAndNeverConnects) {
    admin::M_connection* first = connection();
    open(admin::kUsersSceneName);
    open(admin::kHomeSceneName);  // brings a second connection and message screen
    runFor(3);
    EXPECT_EQ(connection(), first);
    EXPECT_EQ(engine.activeScene().find<admin::M_connection>(), nullptr);
    EXPECT_EQ(driversMade, 1);
    // The home page reopened still asks through the one connection.
    EXPECT_NE(std::find(requests.begin(), requests.end(), Request{3003, console_test::kToken, 0}),
              requests.end());
}

TEST_F(ConsoleRig, HomePageCountersFillFromTheirReplies) {
    runFor(1.1);
    const auto asked = taken();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], (Request{3003, console_test::kToken, 0}));
    EXPECT_EQ(asked[1], (Request{3018, console_test::kToken, 0}));
    reply(3003, "4");
    reply(3018, "2");
    frame();
    auto* home = page<admin::M_Home>();
    EXPECT_EQ(home->numberAlertName->text(), "4");
    EXPECT_EQ(home->numberGameOnline->text(), "2");
}

TEST_F(ConsoleRig, ServerCommandsGoOnlyFromTheConfirmPanel) {
    struct Case {
        const char* button;
        const char* title;
        int code;
    };
    const Case cases[] = {
        {"ResetWeek", "ریست هفتگی", 3019},
        {"ResetMonth", "ریست ماهانه", 3020},
        {"CloseRooms", "بستن روم ها و آماده ریست", 3021},
    };
    auto* managment = engine.activeScene().find<admin::Managment>();
    managment->PrepareConfirmTitle();
    EXPECT_EQ(managment->confirmTitle->text(), "نامعلوم");
    managment->ResetCup();  // nothing chosen yet
    frame();
    EXPECT_TRUE(taken().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(canvas().click(c.button));
        frame();
        EXPECT_EQ(managment->confirmTitle->text(), c.title);
        EXPECT_TRUE(taken().empty());  // chosen, not sent
        ASSERT_TRUE(canvas().click("Confirm/Yes"));
        frame();
        frame();
        EXPECT_EQ(taken(), (std::vector<Request>{{c.code, console_test::kToken, 0}}));
    }
    ASSERT_TRUE(canvas().click("SyncData"));
    frame();
    frame();
    EXPECT_EQ(taken(), (std::vector<Request>{{48, console_test::kToken, 0}}));
}

TEST_F(ConsoleRig, AReplyToAPageOpeningSinceClosedIsDropped) {
    connection()->userMobilePhone = "09120000001";
    open(admin::kUsersSceneName);
    open(admin::kHomeSceneName);
    connection()->userMobilePhone = "09120000002";
    open(admin::kUsersSceneName);
    const auto asked = taken();
    std::vector<Request> ledgers;
    for (const Request& r : asked) {
        if (r.code == 3002)
            ledgers.push_back(r);
    }
    EXPECT_EQ(ledgers, (std::vector<Request>{{3002, WithToken("09120000001,0"), 0},
                                             {3002, WithToken("09120000002,0"), 0}}));
    reply(3002, "7,1700000000,0,500|");  // the first opening's page
    reply(3002, "16,1700000001,500,400|");
    frame();
    auto* users = page<admin::M_userManager>();
    ASSERT_EQ(users->ledger->rowCount(), 1u);
    EXPECT_EQ(
        dynamic_cast<admin::BlancedUserItem*>(users->ledger->rows()[0])->newValueBlanced->text(),
        "400");
    // The games page is closed: its reply changes nothing and does not throw.
    reply(3017, "r1;u1");
    frame();
}

}  // namespace
