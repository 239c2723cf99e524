// The local notification schedule: notices shown once when their time comes, kept in
// the profile across runs, dropped when the display cannot show them, and the
// libnotify display without a notification service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client/notifications/libnotify_display.h"
#include "client/notifications/notification_schedule.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/key_value_store.h"
#include "tests/support/engine_driver.h"

namespace {

using notifications::NotificationSchedule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The base of the times in these tests; the delays and steps are seconds counted from it.
constexpr std::int64_t kNow = 1'700'000'000;

// Records the notice before it returns `answer`, so `shown` lists the notices that were offered,
// including those refused when a test sets `answer` to false.
struct RecordingDisplay final : platform::NotificationDisplay {
    bool Show(const platform::DesktopNotice& notice) override {
        shown.push_back(notice.text);
        icons.push_back(notice.smallIcon + " " + notice.largeIcon);
        return answer;
    }
    bool answer = true;
    std::vector<std::string> shown;
    std::vector<std::string> icons;
};

client::LocalNotification notice(std::string text, std::int64_t delay) {
    client::LocalNotification n;
    n.title = "استراکو آنلاین";
    n.text = std::move(text);
    n.delaySeconds = delay;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    return n;
}

class NotificationScheduleTest : public ::testing::Test {
  protected:
    // The random part keeps tests that run at the same time from sharing a file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("cg-notify-test-" + engine::SecureRandom::hex(8) + ".json");
    // Runs after the test body's locals are gone, so no store is open on the file by then.
    // Removing a file that was not written is no error.
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(NotificationScheduleTest, EachNoticeIsShownOnceWhenItsTimeComesOldestFirst) {
    platform::KeyValueStore store(file);
    RecordingDisplay display;
    NotificationSchedule schedule(store, display);
    // Added in reverse order of due time: this one falls due at 87000 s, the next at 21600 s and
    // the last at 5 s, so the order shown cannot come from the order of adding.
    schedule.Schedule(notice("daily", 24 * 3600 + 600), kNow);
    schedule.Schedule(notice("wheel", 21600), kNow);
    schedule.Schedule(notice("at once", 0), kNow + 5);

    struct Step {
        std::int64_t at;
        std::vector<std::string> shownSoFar;
    };
    // The steps stand on both sides of a due time: at 21599 s "wheel" is still held back, at 21600
    // s it shows, so the due second itself counts. The step at 21601 s and the last one would
    // catch a notice shown twice.
    const Step steps[] = {
        {kNow + 4, {}},
        {kNow + 5, {"at once"}},
        {kNow + 21599, {"at once"}},
        {kNow + 21600, {"at once", "wheel"}},
        {kNow + 21601, {"at once", "wheel"}},
        {kNow + 24 * 3600 + 600, {"at once", "wheel", "daily"}},
        {kNow + 99 * 3600, {"at once", "wheel", "daily"}},
    };
    // One schedule and one display serve all steps, so each expected list is the whole record so
    // far and not just what the step added.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at - kNow);
        schedule.ShowDue(step.at);
        EXPECT_EQ(display.shown, step.shownSoFar);
    }
    EXPECT_THAT(schedule.pending(), IsEmpty());
    EXPECT_EQ(display.icons[0], "icon_0 icon_1");
}

TEST_F(NotificationScheduleTest, TheScheduleOutlivesTheRunThatMadeIt) {
    {
        // The inner scope destroys the first store and schedule before the file is opened again,
        // so what the second schedule knows must have come from disk.
        platform::KeyValueStore store(file);
        RecordingDisplay display;
        NotificationSchedule schedule(store, display);
        schedule.Schedule(notice("daily", 3600), kNow);
        schedule.Schedule(notice("wheel", 7200), kNow);
    }
    platform::KeyValueStore store(file);
    RecordingDisplay display;
    NotificationSchedule schedule(store, display);
    // Stops the test here when the count is wrong, because the next lines index the list.
    ASSERT_EQ(schedule.pending().size(), 2u);
    EXPECT_EQ(schedule.pending()[0].due, kNow + 3600);
    EXPECT_EQ(schedule.pending()[0].notice.title, "استراکو آنلاین");
    // The client starts again after the first fell due: it shows at once.
    schedule.ShowDue(kNow + 5000);
    // 5000 s is past the 3600 s of "daily" but short of the 7200 s of "wheel".
    EXPECT_THAT(display.shown, ElementsAre("daily"));
    // A fresh store on the same file reads what is on disk at this moment. "daily" must be gone
    // from it already, or the next run would show it again.
    EXPECT_EQ(platform::KeyValueStore(file).GetString(notifications::kScheduleKey).find("daily"),
              std::string::npos);
}

TEST_F(NotificationScheduleTest,
       ANoticeTheDisplayCannotShowIsDroppedAndABadValueIsAnEmptySchedule) {
    platform::KeyValueStore store(file);
    RecordingDisplay display;
    display.answer = false;
    NotificationSchedule schedule(store, display);
    schedule.Schedule(notice("daily", 10), kNow);
    // The result counts the notices that fell due and were handed over, not those the display
    // managed to show: it is 1 although the display answered false.
    EXPECT_EQ(schedule.ShowDue(kNow + 10), 1u);
    EXPECT_EQ(schedule.ShowDue(kNow + 20), 0u) << "no retry: nothing piles up";
    EXPECT_THAT(display.shown, ElementsAre("daily"));

    // Three ways to be unusable: text that is no JSON, an object where an array is expected, and
    // an array whose entries have the wrong types.
    for (const char* stored : {"not json", "{\"due\": 1}", "[{\"due\": \"soon\"}, 7]"}) {
        SCOPED_TRACE(stored);
        // Written behind the schedule's back. From the second round on a "wheel" from the round
        // before is pending, so an empty list shows that `pending` goes by the store and not by a
        // copy it kept.
        store.SetString(notifications::kScheduleKey, stored);
        EXPECT_THAT(schedule.pending(), IsEmpty());
        // A bad value must not block new notices: scheduling replaces it, which leaves exactly one
        // entry.
        schedule.Schedule(notice("wheel", 60), kNow);
        ASSERT_EQ(schedule.pending().size(), 1u);
    }
}

TEST_F(NotificationScheduleTest, TheTickerShowsDueNoticesOnTheEnginesClocks) {
    engine::FakeFrameClock frames(0.25);
    engine::FakeUnixClock unix(kNow);
    engine::Engine engine(frames, unix, 7);
    platform::KeyValueStore store(file);
    RecordingDisplay display;
    NotificationSchedule schedule(store, display);
    schedule.Schedule(notice("wheel", 3), kNow);
    engine.registerScene("any", [&schedule](engine::Scene& scene) {
        scene.add<notifications::NotificationTicker>(schedule);
    });
    engine.loadScene("any");
    // Four frames of 0.25 s make each second of the Unix clock.
    const testing_support::FrameDriver driver(frames, [&] {
        // The engine runs before the Unix clock moves, so a notice that falls due with this step
        // is seen by the following frame.
        engine.frame();
        if (frames.frameCount() % 4 == 0)
            unix.advance(1);
    });
    // Eight frames make two seconds, one short of the delay of 3.
    driver.frames(8);
    EXPECT_THAT(display.shown, IsEmpty());
    // The third second passes within these frames, and the frames left after it would reveal a
    // second showing.
    driver.frames(8);
    EXPECT_THAT(display.shown, ElementsAre("wheel"));
}

TEST(LibnotifyDisplay, WithoutANotificationServiceANoticeIsLoggedOnceAndNothingFails) {
    // No session bus to reach, whatever the machine running the test has.
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    const std::string restore = saved != nullptr ? saved : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/cardgame-test-bus", 1);
    engine::LogCapture log;
    {
        // The display lives in its own scope, so it is gone before the log is counted and the
        // environment restored.
        notifications::LibnotifyDisplay display("cardgame-test",
                                                [](const std::string&) { return std::string(); });
        const platform::DesktopNotice n{"استراکو آنلاین", "جایزه روزانت آماده شد", "icon_0",
                                        "icon_1"};
        EXPECT_FALSE(display.Show(n));
        EXPECT_FALSE(display.Show(n));
        // Both failures are counted, yet the check below finds a single log line: repeats are
        // counted in silence.
        EXPECT_EQ(display.failures(), 2);
    }
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("a notice was not shown") != std::string::npos;
                            }),
              1);
    // An unset variable and an empty one are different states, so the null pointer decides between
    // setting and unsetting.
    if (saved != nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", restore.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
