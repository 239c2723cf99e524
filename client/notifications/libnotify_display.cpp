/*
 * Shows desktop notices through libnotify, starting the library at the first notice and shutting
 * it down in the destructor if it was started. Every failure makes Show return false, but only the
 * first in the object's life is logged.
 */
#include "client/notifications/libnotify_display.h"

#include <libnotify/notify.h>

#include <utility>

#include "engine/log.h"

namespace notifications {

LibnotifyDisplay::LibnotifyDisplay(std::string applicationName, IconFile iconFile)
    : applicationName_(std::move(applicationName)), iconFile_(std::move(iconFile)) {}

LibnotifyDisplay::~LibnotifyDisplay() {
    if (started_)
        notify_uninit();
}

void LibnotifyDisplay::fail(const std::string& why) {
    if (failures_++ == 0)
        engine::logLine("a notice was not shown (later ones are not logged): " + why);
}

bool LibnotifyDisplay::Show(const platform::DesktopNotice& notice) {
    // A failed start leaves the flag unset, so the next notice tries again.
    if (!started_) {
        if (!notify_init(applicationName_.c_str())) {
            fail("the notification library did not start");
            return false;
        }
        started_ = true;
    }
    const std::string icon = iconFile_ ? iconFile_(notice.largeIcon) : std::string();
    // A null icon asks for a notice without one; an empty path from iconFile_ counts as none.
    NotifyNotification* shown = notify_notification_new(notice.title.c_str(), notice.text.c_str(),
                                                        icon.empty() ? nullptr : icon.c_str());
    if (shown == nullptr) {
        fail("the notice could not be made");
        return false;
    }
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error) != FALSE;
    if (!ok)
        fail(error != nullptr ? error->message : "no notification service answered");
    if (error != nullptr)
        g_error_free(error);
    // Releases this side's reference on success and failure alike; a notice already handed to the
    // notification service stays on screen.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace notifications
