/*
 * Keeps no list in memory: each call parses the schedule from the store, and a change writes the
 * whole list back. Reading also sorts by due time, which the due check relies on to split the list
 * at one point. The ticker drives that check from the engine's update, with frame time setting the
 * pace and Unix time deciding what is due.
 */
#include "client/notifications/notification_schedule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/clock.h"

namespace notifications {

NotificationSchedule::NotificationSchedule(platform::KeyValueStore& store,
                                           platform::NotificationDisplay& display)
    : store_(store), display_(display) {}

std::vector<ScheduledNotice> NotificationSchedule::pending() const {
    // With exceptions turned off, unreadable text gives a discarded value, which fails the array
    // test below.
    const auto json = nlohmann::json::parse(store_.GetString(kScheduleKey, "[]"), nullptr, false);
    std::vector<ScheduledNotice> notices;
    if (!json.is_array())
        return notices;
    for (const auto& row : json) {
        // A row skipped here is also gone from the store after the next save.
        if (!row.is_object() || !row.value("due", nlohmann::json()).is_number_integer())
            continue;
        ScheduledNotice n;
        n.due = row["due"].get<std::int64_t>();
        n.notice.title = row.value("title", "");
        n.notice.text = row.value("text", "");
        n.notice.smallIcon = row.value("smallIcon", "");
        n.notice.largeIcon = row.value("largeIcon", "");
        notices.push_back(std::move(n));
    }
    std::stable_sort(
        notices.begin(), notices.end(),
        [](const ScheduledNotice& a, const ScheduledNotice& b) { return a.due < b.due; });
    return notices;
}

void NotificationSchedule::save(const std::vector<ScheduledNotice>& notices) {
    auto json = nlohmann::json::array();
    for (const ScheduledNotice& n : notices)
        json.push_back({{"due", n.due},
                        {"title", n.notice.title},
                        {"text", n.notice.text},
                        {"smallIcon", n.notice.smallIcon},
                        {"largeIcon", n.notice.largeIcon}});
    store_.SetString(kScheduleKey, json.dump());
}

void NotificationSchedule::Schedule(const client::LocalNotification& notification,
                                    std::int64_t nowUnix) {
    std::vector<ScheduledNotice> notices = pending();
    // A negative delay counts as zero: at nowUnix 1000, -5 gives due 1000 and 60 gives 1060.
    notices.push_back(
        {nowUnix + std::max<std::int64_t>(0, notification.delaySeconds),
         {notification.title, notification.text, notification.smallIcon, notification.largeIcon}});
    save(notices);
}

std::size_t NotificationSchedule::ShowDue(std::int64_t nowUnix) {
    std::vector<ScheduledNotice> notices = pending();
    // With dues 100, 200 and 300 and nowUnix 200, this stops at 300, so a notice due exactly now
    // is shown.
    const auto firstLater =
        std::find_if(notices.begin(), notices.end(),
                     [nowUnix](const ScheduledNotice& n) { return n.due > nowUnix; });
    const std::vector<ScheduledNotice> due(notices.begin(), firstLater);
    // Spares the store a write on every check that finds nothing due.
    if (due.empty())
        return 0;
    notices.erase(notices.begin(), firstLater);
    // Removed first: a notice is shown at most once, even if showing it fails midway.
    save(notices);
    for (const ScheduledNotice& n : due)
        display_.Show(n.notice);
    return due.size();
}

void NotificationTicker::update() {
    const double now = frameClock().now();
    if (now < nextTime_)
        return;
    // Counted from this frame, so a long stall leads to one check, not a burst of missed ones.
    nextTime_ = now + 1;
    schedule_.ShowDue(unixClock().nowSeconds());
}

}  // namespace notifications
