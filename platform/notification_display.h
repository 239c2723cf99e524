// Local notifications: the desktop's notification service, as the client shows
// notices through it.
//
// The client keeps its own schedule (client/notifications/notification_schedule.h)
// and hands a notice to the display when its time has come. A display that cannot
// reach a notification service logs why and reports the notice as not shown; it never
// stops the program.
#pragma once

#include <string>

namespace platform {

struct DesktopNotice {
    std::string title;
    std::string text;
    std::string smallIcon;  // the names of the build's icons ("icon_0", "icon_1")
    std::string largeIcon;
};

class NotificationDisplay {
  public:
    virtual ~NotificationDisplay() = default;
    /// Shows the notice now; false when it could not be shown.
    virtual bool Show(const DesktopNotice& notice) = 0;
};

}  // namespace platform
