// The dispatcher's rows for the login and the home screen, as a table: a code, a
// handler byte and a data text, and what the client state and the scene managers
// show afterwards.
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/client/support/client_test_support.h"

namespace {

using client_testing::ClientFixture;
using client_testing::FakeHomeScene;
using client_testing::FakeLoginScene;
using client_testing::FakeMatch;
using client_testing::FakeUserBox;
using ::testing::ElementsAre;

/// A connected client in the login scene with every scene manager registered.
struct Scenes {
    // The members are already built when this body runs, so the login fake exists before the
    // connection starts. The loading bar depends on that order, as
    // TheLoadingBarMovesOnlyForTheLoginManagerSeenAtStart shows with a fake built too late.
    Scenes() {
        f.connectAndClear();
        f.connection->enList = {{0, "e0", "", false}, {1, "e1", "", false}, {2, "e2", "", false}};
        f.connection->sticker = {{1, false}, {2, false}, {3, false}};
        f.connection->notif = {"come back"};
        // The match fake is hooked up by hand through a plain pointer into this struct, which the
        // destructor has to take back.
        f.connection->_gameManager = &match;
    }
    // Members are destroyed in reverse order, so match goes before f. Without this reset the
    // connection would hold a pointer to a dead object while f is torn down.
    ~Scenes() { f.connection->_gameManager = nullptr; }

    // Declared first so that it is built before the fakes and outlives them.
    ClientFixture f;
    FakeLoginScene login;
    FakeHomeScene home;
    FakeUserBox box;
    FakeMatch match;
    client_testing::FakeMainScene room;
    client_testing::FakeShopScene shop;
};

/// The requests sent, without the clock's time requests.
std::vector<protocol::Net_Message> requests(const ClientFixture& f) {
    // Rows that let time pass may also have sent time requests under code 20. Dropping them lets a
    // test count just the requests that its own message caused.
    std::vector<protocol::Net_Message> out;
    for (auto& m : f.sentMessages()) {
        if (m.oprator != 20)
            out.push_back(m);
    }
    return out;
}

// One row of the table. The name also becomes part of the test's name, data can be absent as well
// as empty, and check runs after the message has been dispatched.
struct RowCase {
    const char* name;
    int code;
    int handler;
    std::optional<std::string> data;
    std::function<void(Scenes&)> check;
};

class DispatcherRows : public ::testing::TestWithParam<RowCase> {};

// Each row gets a fresh Scenes, so nothing carries over from one row to the next. A check may
// still move the clock itself to see delayed effects.
TEST_P(DispatcherRows, HaveTheirEffect) {
    Scenes s;
    const RowCase& c = GetParam();
    s.f.dispatch(c.code, c.data, c.handler);
    c.check(s);
}

// The lambdas capture nothing and get their Scenes as an argument, so the table can be built once,
// before any client exists.
const RowCase kRows[] = {
    {"time", 20, 0, "1700000000",
     [](Scenes& s) { EXPECT_EQ(s.f.connection->serverUnixTime, "1700000000"); }},
    {"chat event, blank after the index", 38, 0, "12345678,3 ,1",
     [](Scenes& s) {
         // An ASSERT leaves just this lambda, which is enough to keep the index below from reading
         // an empty list. The middle field is "3 " with a trailing blank and must still be read as
         // 3.
         ASSERT_EQ(s.f.connection->connectionLogs.size(), 1u);
         EXPECT_EQ(s.f.connection->connectionLogs[0].userID, "12345678");
         EXPECT_EQ(s.f.connection->connectionLogs[0].indexID, 3);
         EXPECT_EQ(s.f.connection->connectionLogs[0].typeID, 1);
         EXPECT_EQ(s.match.logs.size(), 1u);
         EXPECT_EQ(s.match.resets, 0);  // 38 never clears the countdowns
     }},
    {"sms sent", 3, 0, "1",
     [](Scenes& s) {
         EXPECT_THAT(s.login.calls, ElementsAre("ReadyForInsertCode"));
         EXPECT_FALSE(s.f.connection->ui.waitingVisible);
         // Unlike code 38 above, this code does clear the match's countdowns, exactly once per
         // message.
         EXPECT_EQ(s.match.resets, 1);
     }},
    {"sms not sent", 3, 0, "-1",
     [](Scenes& s) {
         // The answer -1 takes the other branch: the code entry is not opened, the login scene
         // hears of the failure, and the player gets a toast.
         EXPECT_TRUE(s.login.calls.empty());
         EXPECT_EQ(s.login.smsNotSent, 1);
         EXPECT_EQ(s.f.connection->ui.toast.text,
                   "متاسفانه پیامک ارسال نشد، دقایقی دیگر تلاش کنید");
     }},
    {"code checked", 4, 0, "-1",
     [](Scenes& s) { EXPECT_THAT(s.login.calls, ElementsAre("Verify:-1")); }},
    {"stored login refused", 5, 0, "0",
     [](Scenes& s) {
         // The defaults 7 and "x" differ from the expected values, so a key that was merely
         // deleted would fail here. The row must store 0 and empty texts.
         EXPECT_EQ(s.f.store->GetInt("login", 7), 0);
         EXPECT_EQ(s.f.store->GetString("phone_number", "x"), "");
         EXPECT_EQ(s.f.store->GetString("device_id", "x"), "");
         EXPECT_EQ(s.f.connection->ui.toast.text, "نیازمند ورود مجدد به بازی هستید");
         EXPECT_FALSE(s.f.connection->ui.loadingVisible);
         EXPECT_THAT(s.login.calls, ElementsAre("LoginFailed"));
     }},
    {"account part 1", 8, 1, "12345678,علی,3,45,120",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->id, "12345678");
         EXPECT_EQ(s.f.connection->userName, "علی");
         EXPECT_EQ(s.f.connection->selectedAvatar, "3");
         EXPECT_EQ(s.f.connection->cup, "45");
         EXPECT_EQ(s.f.connection->xp, "120");
         ASSERT_EQ(s.login.loads.size(), 1u);
         // The bar's value is a float, so it is checked as a range around 0.6. Part 2 is expected
         // around 0.9, which means the bar moves forward from part to part.
         EXPECT_GE(s.login.loads[0], 0.55f);
         EXPECT_LE(s.login.loads[0], 0.65f);
     }},
    {"account part 2", 8, 2, "900,1,1800000000,1700000000,",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->coin, "900");
         // No time message came before this row, so the VIP state is taken over as sent, without
         // comparing the end date with a clock.
         EXPECT_EQ(s.f.connection->vip, 1);
         EXPECT_EQ(s.f.connection->vipDate, "1800000000");
         EXPECT_EQ(s.f.connection->wheelDate, "1700000000");
         ASSERT_EQ(s.login.loads.size(), 1u);
         EXPECT_GE(s.login.loads[0], 0.85f);
         EXPECT_LE(s.login.loads[0], 0.95f);
     }},
    {"account part 2 without VIP and with an empty end date", 8, 2, "1200,0,,1700000000,",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->coin, "1200");
         EXPECT_EQ(s.f.connection->vip, 0);
         // The text splits into 1200, 0, an empty field and 1700000000. The empty field must keep
         // its place; if it were skipped, the wheel date would slide into vipDate.
         EXPECT_EQ(s.f.connection->vipDate, "");
         EXPECT_EQ(s.f.connection->wheelDate, "1700000000");
         EXPECT_EQ(s.login.loads.size(), 1u);
     }},
    {"account part 2 without VIP and with a date that is no number", 8, 2, "1200,0,never,5,",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->coin, "1200");
         // With the VIP flag at 0 the end date has no use, so a text such as "never" must neither
         // stop the row nor spoil the coin value.
         EXPECT_EQ(s.f.connection->vip, 0);
         EXPECT_THAT(requests(s.f), ::testing::IsEmpty());  // no expiry to report
     }},
    {"account part 3", 8, 3, "2,4,0|1,3,,,2,1|3,1,",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->selectedModelCart, "2");
         EXPECT_EQ(s.f.connection->selectedBackCart, "4");
         EXPECT_EQ(s.f.connection->enSelected, 2);
         // The eighth comma field is 1|3, a list of sticker ids parted by bars. The fixture's ids
         // start at 1, so ids 1 and 3 are the entries at positions 0 and 2.
         EXPECT_TRUE(s.f.connection->sticker[0].isBuy);
         EXPECT_FALSE(s.f.connection->sticker[1].isBuy);
         EXPECT_TRUE(s.f.connection->sticker[2].isBuy);
         EXPECT_TRUE(s.f.connection->ReportBugStatus);
         // Part 3 completes the account and starts a delayed move to the home scene. Looking at
         // 0.9 and again at 1.1 seconds pins the delay to about one second without depending on an
         // exact frame.
         s.f.runFor(0.9);
         EXPECT_EQ(s.f.activeSceneName(), "Scenes/0-InCome");
         s.f.runFor(0.2);
         EXPECT_EQ(s.f.activeSceneName(), "1-Home");
     }},
    {"coin", 22, 0, "750",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->coin, "750");
         // The box is told to show the change, and it gets no value with the call; the new amount
         // is in the connection's coin.
         EXPECT_THAT(s.box.calls, ElementsAre("ChangeCoinAni"));
     }},
    {"name changed", 30, 0, "نیما,1",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->userName, "نیما");
         EXPECT_EQ(s.f.connection->ui.toast.text, "نام شما با موفقیت تغییر کرد");
     }},
    {"name refused", 30, 0, "نیما,-1",
     [](Scenes& s) {
         // A refused name must not reach userName, which is still empty from the start of the row.
         // Compare the status 1 above, where the same name is taken over.
         EXPECT_EQ(s.f.connection->userName, "");
         EXPECT_EQ(s.f.connection->ui.toast.text, "نام نامناسب است و ثبت نشد.");
     }},
    {"name already yours", 30, 0, "نیما,2",
     [](Scenes& s) { EXPECT_EQ(s.f.connection->ui.toast.text, "این نام برای شما ثبت شده است."); }},
    {"name, other status", 30, 0, "نیما,5",
     [](Scenes& s) { EXPECT_FALSE(s.f.connection->ui.toast.visible); }},
    {"environments owned", 36, 0, "0,2",
     [](Scenes& s) {
         // Environment ids start at 0 in the fixture, so here id and position are the same. The
         // list is parted by commas, while the sticker list inside account part 3 uses bars.
         EXPECT_TRUE(s.f.connection->enList[0].isBuy);
         EXPECT_FALSE(s.f.connection->enList[1].isBuy);
         EXPECT_TRUE(s.f.connection->enList[2].isBuy);
     }},
    {"user box values", 53, 0, "10,20,30",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->coin, "10");
         EXPECT_EQ(s.f.connection->cup, "20");
         EXPECT_EQ(s.f.connection->xp, "30");
         // One init call covers all three values, in contrast to code 22, which changes the coin
         // alone and asks for its animation.
         EXPECT_THAT(s.box.calls, ElementsAre("init"));
     }},
    {"room id", 54, 0, "55500011",
     [](Scenes& s) { EXPECT_EQ(s.f.connection->roomId, "55500011"); }},
    {"tutorial link opened", 55, 0, "https://tutorial.example/watch",
     [](Scenes& s) { EXPECT_THAT(s.f.openedUrls, ElementsAre("https://tutorial.example/watch")); }},
    {"tutorial link of another scheme refused", 55, 0, "file:///etc/passwd",
     [](Scenes& s) { EXPECT_TRUE(s.f.openedUrls.empty()); }},
    {"stickers owned", 57, 0, "2",
     [](Scenes& s) {
         // The 2 is a sticker id and not a position: it marks the second entry, whose id is 2, and
         // leaves the first one alone.
         EXPECT_FALSE(s.f.connection->sticker[0].isBuy);
         EXPECT_TRUE(s.f.connection->sticker[1].isBuy);
     }},
    {"can rate", 58, 0, "1", [](Scenes& s) { EXPECT_TRUE(s.f.connection->canRate); }},
    {"can rate, not 1", 58, 0, "0", [](Scenes& s) { EXPECT_FALSE(s.f.connection->canRate); }},
    {"test echo", 59, 0, "17",
     [](Scenes& s) { EXPECT_THAT(s.login.calls, ElementsAre("TestConnection:17")); }},
    {"prize ladder", 64, 0, "2|1,100;2,3",
     [](Scenes& s) {
         // The text reaches the home scene whole. The dispatcher does not split it at its bars,
         // commas or semicolons.
         EXPECT_THAT(s.home.calls, ElementsAre("Prize:2|1,100;2,3"));
         EXPECT_FALSE(s.f.connection->ui.waitingVisible);
     }},
    {"come-back notification", 67, 0, "1",
     [](Scenes& s) {
         // Stops the check before the reference below is bound to an entry that is not there.
         ASSERT_EQ(s.f.notifications.size(), 1u);
         const auto& n = s.f.notifications[0];
         EXPECT_EQ(n.title, "استراکو آنلاین");
         // The fixture's notif list holds this one text, so the expected text is fixed.
         EXPECT_EQ(n.text, "come back");
         // The delay may be 6, 7 or 8 hours. The two bounds and the remainder check accept each of
         // these and reject anything that is not a whole hour.
         EXPECT_GE(n.delaySeconds, 6 * 3600);
         EXPECT_LE(n.delaySeconds, 8 * 3600);
         EXPECT_EQ(n.delaySeconds % 3600, 0);
         EXPECT_EQ(n.smallIcon, "icon_0");
         EXPECT_EQ(n.largeIcon, "icon_1");
     }},
    {"come-back invitation", 67, 0, "2",
     [](Scenes& s) {
         // The value 2 also schedules one notification, but under the invitation title; 0
         // schedules none.
         ASSERT_EQ(s.f.notifications.size(), 1u);
         EXPECT_EQ(s.f.notifications[0].title, "دعوت به بازی استراکو آنلاین");
     }},
    {"no come-back notification", 67, 0, "0",
     [](Scenes& s) { EXPECT_TRUE(s.f.notifications.empty()); }},
    {"toast", 68, 0, "سلام",
     [](Scenes& s) {
         EXPECT_TRUE(s.f.connection->ui.toast.visible);
         EXPECT_EQ(s.f.connection->ui.toast.text, "سلام");
     }},
    {"friend room created", 74, 0, "11122233,12345678",
     [](Scenes& s) {
         // The room comes first and its owner second. Swapping the two fields would still give
         // plausible ids, so both are checked.
         EXPECT_EQ(s.f.connection->roomId, "11122233");
         EXPECT_EQ(s.f.connection->roomIdOwner, "12345678");
         EXPECT_THAT(s.home.calls, ElementsAre("RoomCreated"));
     }},
    {"invitations", 83, 0, "4",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->partyInvitedYouCount, 4);
         EXPECT_THAT(s.home.calls, ElementsAre("Invited:4"));
     }},
    {"invitation list", 84, 0, "1,a,2,3|",
     [](Scenes& s) { EXPECT_THAT(s.home.calls, ElementsAre("InviteParty:1,a,2,3|")); }},
    {"daily prize", 90, 0, "1,1700000000,3",
     [](Scenes& s) { EXPECT_THAT(s.home.calls, ElementsAre("Daily:1,1700000000,3")); }},
    {"daily gift", 94, 0, "1", [](Scenes& s) { EXPECT_TRUE(s.f.connection->canDailyGift); }},
    {"deal opens the match", 11, 0, "state-text",
     [](Scenes& s) {
         // The state text is kept unparsed in GameInit before the scene changes.
         EXPECT_EQ(s.f.connection->GameInit, "state-text");
         // The scene change takes effect with the next frame, so one frame has to run before the
         // active scene is read.
         s.f.frames(1);
         EXPECT_EQ(s.f.activeSceneName(), "Scenes/1-Game");
     }},
    {"back into a running match", 17, 0, "55500011",
     [](Scenes& s) {
         EXPECT_TRUE(s.f.connection->isReconnected);
         EXPECT_EQ(s.f.connection->roomId, "55500011");
         EXPECT_TRUE(s.f.connection->ui.waitingVisible);
         // The waiting overlay has no closing message here and goes away by itself. It must still
         // be up at 5.9 seconds and gone at 6.1.
         s.f.runFor(5.9);
         EXPECT_TRUE(s.f.connection->ui.waitingVisible);
         s.f.runFor(0.2);
         EXPECT_FALSE(s.f.connection->ui.waitingVisible);
     }},
    {"server reset", 3021, 0, "1",
     [](Scenes& s) {
         EXPECT_EQ(s.f.connection->ui.toast.text,
                   "بازی متوقف شد.هزینه شروع بازی به حساب شما برگشت داده شد.");
         // The toast comes at once and the move home follows later, within 4.1 seconds, so the
         // player can read why the match stopped.
         s.f.runFor(4.1);
         EXPECT_EQ(s.f.activeSceneName(), "1-Home");
     }},
    {"room of the seat request", 10, 0, "4711",
     [](Scenes& s) {
         // A positive number is the room and is simply stored. The room scene hears nothing,
         // unlike in the refusal below, where a negative number is a reason code.
         EXPECT_EQ(s.f.connection->roomId, "4711");
         EXPECT_TRUE(s.room.calls.empty());
     }},
    {"seat refused", 10, 0, "-2",
     [](Scenes& s) {
         EXPECT_THAT(s.room.calls, ElementsAre("Stop"));
         EXPECT_EQ(s.f.connection->ui.toast.text, "اشتراک ویژه ندارید");
         // The refusal code must not be stored as if it were a room id.
         EXPECT_EQ(s.f.connection->roomId, "");
     }},
    {"slides", 27, 0, "a,1,b",
     [](Scenes& s) { EXPECT_THAT(s.room.calls, ElementsAre("Slides:a,1,b")); }},
    {"purchase answer", 21, 0, "1",
     [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Bought:1")); }},
    {"offer", 23, 0, "-1", [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Offer:-1")); }},
    {"today's card backs", 41, 5, "1,20,0|",
     [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Backs:1,20,0|")); }},
    {"today's environments", 41, 4, "x",
     [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Ens:x")); }},
    {"today's stickers", 41, 7, "x",
     [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Stickers:x")); }},
    {"cosmetics of another handler", 41, 6, "x",
     [](Scenes& s) { EXPECT_TRUE(s.shop.calls.empty()); }},
    {"coin packs", 52, 1, "x",
     [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Coins:x")); }},
    {"vip packs", 52, 2, "x", [](Scenes& s) { EXPECT_THAT(s.shop.calls, ElementsAre("Vips:x")); }},
    {"gift code added", 61, 0, "2",
     [](Scenes& s) {
         EXPECT_THAT(s.shop.calls, ElementsAre("Gift"));
         EXPECT_EQ(s.f.connection->ui.toast.text, "با موفقیت به حساب شما اضافه شد");
     }},
    {"gift code, other answer", 61, 0, "9",
     [](Scenes& s) {
         // The shop scene is told about each of the two answers, but an answer without a text of
         // its own, such as 9, shows no toast.
         EXPECT_THAT(s.shop.calls, ElementsAre("Gift"));
         EXPECT_FALSE(s.f.connection->ui.toast.visible);
     }},
    {"code without a row", 1, 0, "x",
     [](Scenes& s) {
         EXPECT_TRUE(s.login.calls.empty());
         EXPECT_EQ(s.match.resets, 1);  // still clears the countdowns first
     }},
};

// Runs the table as one test per row, so a failing row is reported by its name.
INSTANTIATE_TEST_SUITE_P(Table, DispatcherRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique. "today's card backs" becomes
                             // today_s_card_backs, so two row names that differ only in
                             // punctuation would collide.
                             std::string name;
                             // The cast below matters because isalnum is undefined for negative
                             // values, which a plain char can hold for bytes above 127.
                             for (const char ch : std::string(row.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// --- Rows that need more than one message.

TEST(DispatcherVersion, TooOldABuildShowsTheForcedUpdateAndNeverMovesOn) {
    Scenes s;  // the build is version 5
    // The text is the lowest accepted version, a semicolon and the store link. Since 6 is above
    // the build's 5, the update is forced.
    s.f.dispatch(2, "6;https://store.example/app");
    EXPECT_TRUE(s.f.connection->checkUpdate);
    EXPECT_TRUE(s.f.connection->needForcedUpdate);
    EXPECT_THAT(s.login.calls, ElementsAre("ForcedUpdate:https://store.example/app"));
    // Account part 3 normally leads home after about a second. Two seconds are enough to show that
    // the forced update holds that move back.
    s.f.dispatch(8, "0,0,,,,,0,,0,", 3);
    s.f.runFor(2);
    EXPECT_EQ(s.f.activeSceneName(), "Scenes/0-InCome");
}

TEST(DispatcherVersion, WithAStoredLoginTheStartRoutineSendsItOneSecondLater) {
    Scenes s;
    s.f.store->SetInt("login", 1);
    s.f.store->SetString("device_id", "abc");
    s.f.store->SetString("phone_number", "09120000000");
    // A required version equal to the build's own is still accepted, so 5 against 5 goes on to the
    // start routine.
    s.f.dispatch(2, "5;link");
    EXPECT_FALSE(s.f.connection->needForcedUpdate);
    s.f.runFor(0.9);
    // Nothing may be sent before the second is over, apart from the clock's time requests, which
    // the helper filters out.
    EXPECT_TRUE(requests(s.f).empty());
    s.f.runFor(0.2);
    EXPECT_THAT(s.login.calls, ElementsAre("ShowLoadingPanel"));
    ASSERT_EQ(requests(s.f).size(), 1u);
    EXPECT_EQ(requests(s.f)[0].oprator, 5);
    // The device id comes first and the phone number second, joined by a comma, both read from the
    // store.
    EXPECT_EQ(requests(s.f)[0].data, "abc,09120000000");
}

// Here the store has no login key, so the same version answer ends in the rules panel and sends no
// request.
TEST(DispatcherVersion, WithoutAStoredLoginTheRulesOpenWithMusic) {
    Scenes s;
    s.f.dispatch(2, "5;link");
    s.f.runFor(1.1);
    EXPECT_THAT(s.login.calls, ElementsAre("ReadyRule"));
    EXPECT_TRUE(s.f.connection->ui.musicPlaying);
    EXPECT_TRUE(requests(s.f).empty());
}

TEST(DispatcherVersion, TheStartRoutineEndsWhenTheConnectionIsGone) {
    Scenes s;
    s.f.store->SetInt("login", 1);
    s.f.dispatch(2, "5;link");
    // The disconnect arrives inside the routine's one-second wait. Both outcomes of the routine
    // would leave a login call, ShowLoadingPanel or ReadyRule, so an empty list means neither was
    // reached.
    s.f.network.pushDisconnect();
    s.f.runFor(1.1);
    EXPECT_TRUE(s.login.calls.empty());
}

TEST(DispatcherAccount, AnExpiredVipIsEndedOnceAndReportedWithCode44) {
    Scenes s;
    s.f.connection->id = "12345678";
    // The server time has to be known first. It is one second past the end date 1699999999 in the
    // next message, so the VIP has just run out.
    s.f.dispatch(20, "1700000000");
    s.f.dispatch(8, "900,1,1699999999,0,", 2);
    EXPECT_EQ(s.f.connection->vip, 0);
    ASSERT_EQ(s.f.sentMessages().size(), 1u);
    EXPECT_EQ(s.f.sentMessages()[0].oprator, 44);
    EXPECT_EQ(s.f.sentMessages()[0].data, "12345678");
}

// The end date is the same as in the test above, but without a time message nothing can be
// compared with it, so the VIP stays and no code 44 goes out.
TEST(DispatcherAccount, WhileTheClockIsUnknownNoExpiryIsFound) {
    Scenes s;
    s.f.dispatch(8, "900,1,1699999999,0,", 2);
    EXPECT_EQ(s.f.connection->vip, 1);
    EXPECT_TRUE(s.f.network.sent.empty());
}

TEST(DispatcherAccount, TheLoadingBarMovesOnlyForTheLoginManagerSeenAtStart) {
    ClientFixture f;
    f.connectAndClear();  // no login manager when the connection started
    // The fake is built after the connection has started. Account part 1 is still dispatched, but
    // the bar of this late manager must not move.
    FakeLoginScene login;
    f.dispatch(8, "12345678,Ali,3,45,120", 1);
    EXPECT_TRUE(login.loads.empty());
}

TEST(DispatcherNews, ShownOncePerDeviceUnlessItsIdIsOneCharacter) {
    Scenes s;
    // The fields are title, body, image, button text, link and id. The one-character image field
    // "x" means no image, while the id 42 has two characters and is remembered.
    s.f.dispatch(65, "عنوان|متن|x|بیشتر|https://news.example|42");
    EXPECT_TRUE(s.f.connection->sNewsStatus);
    EXPECT_EQ(s.f.connection->ui.news.title, "عنوان");
    EXPECT_TRUE(s.f.connection->ui.news.bodyVisible);
    EXPECT_EQ(s.f.connection->ui.news.body, "متن");
    EXPECT_FALSE(s.f.connection->ui.news.imageVisible);
    EXPECT_TRUE(s.f.connection->ui.news.buttonVisible);
    EXPECT_EQ(s.f.connection->sNewsBtnLink, "https://news.example");
    EXPECT_EQ(s.f.store->GetInt("newsID_shown_42"), 1);

    // Cleared by hand, so that a second showing of the same id would be visible as true again.
    s.f.connection->sNewsStatus = false;
    s.f.dispatch(65, "عنوان|متن|x|بیشتر|https://news.example|42");
    EXPECT_FALSE(s.f.connection->sNewsStatus);

    // The id 7 is a single character, so the same news is shown both times and no key is stored
    // for it.
    for (int i = 0; i < 2; ++i) {
        s.f.connection->sNewsStatus = false;
        s.f.dispatch(65, "t|b|https://img.example/a.png|ok|l|7");
        EXPECT_TRUE(s.f.connection->sNewsStatus);
        EXPECT_TRUE(s.f.connection->ui.news.imageVisible);
        EXPECT_EQ(s.f.connection->ui.news.imageUrl, "https://img.example/a.png");
    }
    EXPECT_FALSE(s.f.store->HasKey("newsID_shown_7"));
}

TEST(DispatcherNews, TheButtonOpensOnlyAWebAddress) {
    Scenes s;
    // The id 1 keeps the news repeatable, so the second message can replace this link. The address
    // is checked when the button is pressed.
    s.f.dispatch(65, "t|b||more|javascript:alert(1)|1");
    s.f.connection->NewsBtn();
    EXPECT_TRUE(s.f.openedUrls.empty());
    // The scheme is compared without regard to case, and the address is passed on exactly as it
    // was written.
    s.f.dispatch(65, "t|b||more|HTTPS://news.example/a?b=c|1");
    s.f.connection->NewsBtn();
    EXPECT_THAT(s.f.openedUrls, ElementsAre("HTTPS://news.example/a?b=c"));
}

TEST(DispatcherGameNotStart, GoesHomeOnlyWhileTheRoomIsStillTheSame) {
    // The flag chooses the toast, and the room decides whether the client moves. The two cases
    // change both at once.
    struct Case {
        std::string flag, currentRoom;
        const char* toast;
        const char* sceneAfter;
    };
    const Case cases[] = {
        {"0", "55500011", "به دلیل عدم اتصال یک بازیکن، بازی ایجاد نشد و سکه ورودی از شما کسر نشد.",
         "1-Home"},
        {"1", "99900011", "به دلیل عدم اتصال شما به بازی،بازی 'قبلی' شکل نگرفت.",
         "Scenes/0-InCome"},
    };
    for (const auto& c : cases) {
        Scenes s;
        s.f.connection->roomId = c.currentRoom;
        s.f.connection->GameInit = "state";
        // The message names room 55500011. In the second case the client is already in 99900011,
        // so the late message may show its toast but must not pull the player out.
        s.f.dispatch(46, c.flag + ",55500011");
        EXPECT_EQ(s.f.connection->ui.toast.text, c.toast);
        s.f.runFor(3.1);
        EXPECT_EQ(s.f.activeSceneName(), c.sceneAfter);
        // The room id is cleared just when it matches the message; another room's id stays.
        EXPECT_EQ(s.f.connection->roomId.empty(), c.currentRoom == "55500011");
    }
}

TEST(DispatcherActions, ANewActionEndsTheReconnectedStateOnceTheTableIsDrawn) {
    Scenes s;
    // The codes share one client, so both flags are set anew in each round before the code is sent
    // twice, first without and then with a drawn table.
    for (const int code : {300, 302, 401, 501, 601, 701, 801}) {
        s.f.connection->isReconnected = true;
        s.match.tableDrawn = false;
        s.f.dispatch(code, "state");
        EXPECT_TRUE(s.f.connection->isReconnected) << code;
        s.match.tableDrawn = true;
        s.f.dispatch(code, "state");
        EXPECT_FALSE(s.f.connection->isReconnected) << code;
    }
    // The table still counts as drawn from the last round, so the code 303 alone explains why the
    // state stays.
    s.f.connection->isReconnected = true;
    s.f.dispatch(303, "state");
    EXPECT_TRUE(s.f.connection->isReconnected);
}

TEST(DispatcherScenes, RowsOfAbsentScenesAreDropped) {
    ClientFixture f;
    f.connectAndClear();
    f.store->SetInt("login", 1);
    // Each message would leave a trace if it ran: 9 is above the build version, the 0 would erase
    // the stored login, and "1,2" would set a room id.
    for (const auto& [code, data] : std::vector<std::pair<int, std::string>>{
             {2, "9;link"}, {4, "1"}, {5, "0"}, {59, "17"}, {74, "1,2"}}) {
        f.dispatch(code, data);
    }
    EXPECT_FALSE(f.connection->checkUpdate);
    EXPECT_EQ(f.store->GetInt("login"), 1);
    EXPECT_EQ(f.connection->roomId, "");
    // Rows without a scene still set their state.
    f.dispatch(83, "3");
    EXPECT_EQ(f.connection->partyInvitedYouCount, 3);
}

TEST(DispatcherExtension, LaterScenesAddTheirRows) {
    ClientFixture f;
    // The row under test is added at run time. It receives the message itself, whose data may be
    // absent, hence the empty fallback.
    std::vector<std::string> seen;
    f.connection->SetDispatchRow(
        79, [&](const protocol::Net_Message& m) { seen.push_back(m.data.value_or("")); });
    f.dispatch(79, "rows");
    EXPECT_THAT(seen, ElementsAre("rows"));
}

}  // namespace
