// Sharing a text with other apps.
//
// Phones open a share sheet; the desktop puts the text on the clipboard and the
// caller tells the player so with a toast.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string link;
};

/// Hands the request over; true when it went (the desktop: the clipboard took it).
using ShareHook = std::function<bool(const ShareRequest& request)>;

}  // namespace platform
