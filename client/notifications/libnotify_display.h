// The desktop's notification display through libnotify (the freedesktop.org
// notification service over D-Bus).
//
// The library is started on the first notice. With no session bus or no notification
// daemon (a headless run, a bare session) a notice is not shown: the first failure is
// logged, later ones only counted, and nothing fails beyond the notice.
#pragma once

#include <functional>
#include <string>

#include "platform/notification_display.h"

namespace notifications {

class LibnotifyDisplay final : public platform::NotificationDisplay {
  public:
    /// Where the picture of an icon name lies ("" for none).
    using IconFile = std::function<std::string(const std::string& iconName)>;

    LibnotifyDisplay(std::string applicationName, IconFile iconFile);
    ~LibnotifyDisplay() override;
    LibnotifyDisplay(const LibnotifyDisplay&) = delete;
    LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;

    bool Show(const platform::DesktopNotice& notice) override;

    /// Notices that could not be shown so far.
    int failures() const { return failures_; }

  private:
    void fail(const std::string& why);

    std::string applicationName_;
    IconFile iconFile_;
    bool started_ = false;
    int failures_ = 0;
};

}  // namespace notifications
