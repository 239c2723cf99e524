// Opening a web address in the system's browser.
//
// Addresses come from the server (the tutorial link, news buttons, the store page
// of a forced update), so they are checked first: only an absolute http or https
// address with a host is opened. Anything else (file:, javascript:, intent:, a
// custom scheme, text with spaces or control characters) is refused, so a server
// text can never make the client open a local file or start another program.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// What actually opens a checked address. The default hands it to the desktop's
/// opener; tests install their own to see what would be opened.
using OpenUrlHook = std::function<void(const std::string& url)>;

/// True for "http://host..." or "https://host..." (scheme in any case) with a
/// non-empty host and no blank or control character anywhere.
bool IsWebAddress(std::string_view url);

/// Calls `hook` with `url` when it is a web address; false (and no call) otherwise.
bool OpenWebAddress(std::string_view url, const OpenUrlHook& hook);

/// The default hook: starts "xdg-open" with the address as its one argument (no
/// shell is involved) and does not wait for it.
void OpenInSystemBrowser(const std::string& url);

}  // namespace platform
