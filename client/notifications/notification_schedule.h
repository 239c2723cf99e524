// The client's own schedule of local notifications, kept in the device's key-value
// store (the profile) so that a notice outlives the run that asked for it.
//
// `Schedule` notes a notice with the Unix time it falls due; the ticker shows, once
// a second, every notice whose time has come, oldest first, through the display, and
// removes it whether the display could show it or not (a desktop without a
// notification service gets nothing, and nothing piles up). A notice that fell due
// while the client was not running is shown at the next start. A store value that
// does not read counts as an empty schedule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/connection/client_records.h"
#include "engine/component.h"
#include "platform/key_value_store.h"
#include "platform/notification_display.h"

namespace notifications {

/// The store key of the schedule: a JSON list of notices with their due times.
inline constexpr const char* kScheduleKey = "localNotifications";

struct ScheduledNotice {
    std::int64_t due = 0;  // Unix seconds
    platform::DesktopNotice notice;
};

class NotificationSchedule {
  public:
    /// Both must outlive the schedule.
    NotificationSchedule(platform::KeyValueStore& store, platform::NotificationDisplay& display);

    /// Notes `notification` as due `delaySeconds` after `nowUnix`.
    void Schedule(const client::LocalNotification& notification, std::int64_t nowUnix);
    /// Shows and removes every notice due at `nowUnix`; how many were due.
    std::size_t ShowDue(std::int64_t nowUnix);
    /// The notices not yet shown, in the order they fall due.
    std::vector<ScheduledNotice> pending() const;

  private:
    void save(const std::vector<ScheduledNotice>& notices);

    platform::KeyValueStore& store_;
    platform::NotificationDisplay& display_;
};

/// Runs the schedule's due check once a second on the engine's Unix clock.
class NotificationTicker final : public engine::Component {
  public:
    explicit NotificationTicker(NotificationSchedule& schedule) : schedule_(schedule) {}
    void update() override;

  private:
    NotificationSchedule& schedule_;
    double nextTime_ = 0;
};

}  // namespace notifications
