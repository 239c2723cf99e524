// The daily gift panel of the home scene: the eight slots drawn from reply 90, the
// countdown to a day not yet due, the claim and the notice of the next day.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/home_manager.h"
#include "client/notifications/notification_schedule.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby::DailyGift;
using lobby::HomeManager;
using lobby_testing::LobbyClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the gift panel on the home scene, answers its request with a day, a due time and a prize
// table, and compares the drawn slots with the state expected for that day. A claim is then
// followed from the button to the server message and on to the scheduled notice, which is replayed
// through a real NotificationSchedule. Clients are built one after another, each by withPanel, and
// gift() reaches the panel through the current home manager.
constexpr int kDailyPrize = 90, kClaim = 91;

// Stands in for the desktop's notices: it keeps the text of each one and reports it as shown.
struct RecordingDisplay final : platform::NotificationDisplay {
    bool Show(const platform::DesktopNotice& notice) override {
        shown.push_back(notice.text);
        return true;
    }
    std::vector<std::string> shown;
};
// Due times are offsets from this value. The cases need the client's server clock to read exactly
// this: an offset of 0 must not be due yet, while -1 must be.
constexpr std::int64_t kNow = 1700000000;

// Leaves the panel open with reply 90 drawn. canDailyGift is set before the scene is entered,
// because the start steps read it to show the gift box. The checks are EXPECT and not ASSERT,
// since a fatal gtest assertion cannot be used in a function that returns a value. The reply is
// the day, the due time and the table number, here 2.
std::unique_ptr<LobbyClient> withPanel(int day, std::int64_t dueIn) {
    auto c = std::make_unique<LobbyClient>();
    c->connectAndAnswerVersion();
    c->connection().canDailyGift = true;
    c->enterScene(client::kHomeSceneName);
    EXPECT_TRUE(c->click("dailyGiftBox"));
    EXPECT_THAT(c->server->dataOf(kDailyPrize), ElementsAre("10000001"));
    c->server->send(kDailyPrize, std::to_string(day) + "," + std::to_string(kNow + dueIn) + ",2");
    c->frames(2);
    return c;
}

// Looks the panel up through the manager on each call, so a test that builds several clients
// reaches the current one.
DailyGift& gift() {
    return HomeManager::Instance()->dailyGift();
}

TEST(DailyGift, TheCountdownReadsWholeHoursAndMinutes) {
    // 3725 is 3600 + 2 * 60 + 5, and the 5 seconds are dropped. Hours do not wrap into days, so
    // 86400 reads as 24 hours.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3725, "1 ساعت 2 دقیقه "}, {59, "0 ساعت 0 دقیقه "}, {86400, "24 ساعت 0 دقیقه "}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(lobby::DailyGiftCountdownText(seconds), text) << seconds;
}

TEST(DailyGift, EachDayDrawsTheEarlierDaysReceivedAndItsOwnButton) {
    struct Case {
        const char* name;
        int day;
        std::int64_t dueIn;  // seconds from the server clock
        bool claimable;
        const char* label;  // the current day's button label; nullptr when none is written
    };
    const Case cases[] = {
        {"a new user's first day, due in the past", 1, -200, true, nullptr},
        {"a due time equal to the clock is not due", 2, 0, false, "0 ساعت 0 دقیقه "},
        {"day 3 not due", 3, 3725, false, "1 ساعت 2 دقیقه "},
        {"day 5 due keeps its designed label", 5, -1, true, nullptr},
        {"day 5 not due counts down", 5, 120, false, "0 ساعت 2 دقیقه "},
        {"day 6 due", 6, -1, true, "دریافت کنید"},
        {"day 8 due", 8, -1, true, "دریافت کنید"},
        {"day 9: everything received", 9, -1, false, nullptr},
        {"day 0", 0, -1, false, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The client ends with the loop body, so it is gone before the next case builds its own.
        auto c = withPanel(k.day, k.dueIn);
        ASSERT_TRUE(gift().panel().visible());
        EXPECT_EQ(gift().canGetPrize, k.claimable);
        for (int d = 1; d <= 8; ++d) {
            SCOPED_TRACE("day " + std::to_string(d));
            const auto& slot = gift().day(d);
            const bool earlier = d < k.day;
            const bool current = d == k.day;
            EXPECT_EQ(slot.Received->visible(), earlier);
            // Later days are locked. With day 0 there is no current slot, yet slot 1 stays
            // unlocked while 2 to 8 are locked; with day 9 every slot is an earlier day and none
            // is locked.
            EXPECT_EQ(slot.CoverLock->visible(), !earlier && !current && !(k.day <= 0 && d == 1));
            // The button stands on the current day whether or not it is due; its active look needs
            // the due time to have passed as well.
            EXPECT_EQ(slot.btnGet->visible(), current);
            EXPECT_EQ(slot.btnGetActive->visible(), current && k.claimable);
            if (current) {
                // A null label means the text the slot was designed with must still be there, as
                // on days 1 and 5 when due. Days 6 and 8 have their text written even when due.
                EXPECT_EQ(slot.btnGetText->text(), k.label != nullptr ? k.label : "دریافت");
            }
        }
    }
}

TEST(DailyGift, TheFixedPrizesComeFromTheTableOfTheReply) {
    auto c = withPanel(1, -1);
    const auto& connection = c->connection();
    // Table 2: stickers 3 and 4, avatar 2, card back 2.
    EXPECT_EQ(gift().day(2).prize->pictureKey(), "ui/sticker_3");
    // Stickers are named by number in the picture key, while avatars and card backs are looked up
    // by index in the connection's lists.
    EXPECT_EQ(gift().day(4).prize->pictureKey(), connection.avatarImg[2]);
    EXPECT_EQ(gift().day(6).prize->pictureKey(), "ui/sticker_4");
    EXPECT_EQ(gift().day(8).prize->pictureKey(), connection.backCarts[2].sprite);
}

TEST(DailyGift, AClaimSendsOnceAndSchedulesTheNextDaysNotice) {
    struct Case {
        int day;
        bool notice;
    };
    // Day 7 is the last with a day after it; day 8 fills the last slot, so no notice may follow.
    for (const Case k : {Case{1, true}, Case{7, true}, Case{8, false}}) {
        SCOPED_TRACE(k.day);
        auto c = withPanel(k.day, -1);
        // The first day's button has no number in its name; day 7's is btnGet7.
        ASSERT_TRUE(c->click(k.day == 1 ? "btnGet" : "btnGet" + std::to_string(k.day)));
        EXPECT_THAT(c->server->dataOf(kClaim), ElementsAre("10000001"));
        // No reply to the claim has been sent, so the slot changes on the press itself.
        EXPECT_TRUE(gift().day(k.day).Received->visible());
        EXPECT_FALSE(gift().day(k.day).btnGet->visible());
        if (k.notice) {
            ASSERT_EQ(c->notifications.size(), 1u);
            // One day and ten minutes, 86400 + 600 = 87000 seconds.
            EXPECT_EQ(c->notifications[0].delaySeconds, 24 * 3600 + 10 * 60);
            EXPECT_EQ(c->notifications[0].title, "استراکو آنلاین");
            EXPECT_EQ(c->notifications[0].text, "جایزه روزانت آماده شد");
            // The desktop's schedule shows it when the next day has been due ten minutes.
            RecordingDisplay display;
            notifications::NotificationSchedule schedule(*c->store, display);
            schedule.Schedule(c->notifications[0], kNow);
            // One second early shows nothing. The next call, at exactly the due second, does, so
            // the limit is inclusive.
            schedule.ShowDue(kNow + 24 * 3600 + 10 * 60 - 1);
            EXPECT_THAT(display.shown, IsEmpty());
            schedule.ShowDue(kNow + 24 * 3600 + 10 * 60);
            EXPECT_THAT(display.shown, ElementsAre("جایزه روزانت آماده شد"));
        } else {
            EXPECT_THAT(c->notifications, IsEmpty());
        }
        SCOPED_TRACE("a second claim is refused with a toast");
        // Called directly because the button is hidden after the first claim. The refusal has to
        // come from the method's own check.
        gift().GetDailyPrize(k.day);
        c->frames(1);
        EXPECT_EQ(c->server->count(kClaim), 1u);
        EXPECT_EQ(c->toastText(), "در زمان مشخص شده اقدام کنید");
    }
}

TEST(DailyGift, AClaimBeforeTheTimeSendsNothing) {
    auto c = withPanel(3, 600);
    // The day is the current one but is due only in 600 seconds, so the time alone makes the claim
    // fail.
    gift().GetDailyPrize(3);
    c->frames(1);
    EXPECT_EQ(c->server->count(kClaim), 0u);
    EXPECT_EQ(c->toastText(), "در زمان مشخص شده اقدام کنید");
    EXPECT_THAT(c->notifications, IsEmpty());
}

}  // namespace
