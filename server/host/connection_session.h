// What the server knows about one open connection beyond the transport.
#pragma once

#include "server/host/layer.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace server {

struct ConnectionSession {
    /// The account bound to the connection by a verified login; empty until then.
    /// Changed only through `ServerHost::BindUser`, which keeps the user index true.
    std::optional<std::string> userId;
    /// The phone whose SMS code was last accepted on this connection (code 4 answered
    /// "1"); only this phone may log in or sign up by code 7 here.
    std::optional<std::string> verifiedPhone;
    /// Unix times of the code requests (code 3) taken on this connection in the last
    /// hour, oldest first; a connection gets at most five per hour.
    std::deque<std::int64_t> smsRequestTimes;
    /// Frame time at which the connection was accepted.
    double acceptedAt = 0;
    /// A free spin of the lucky wheel was taken on this connection (code 49 found the
    /// wheel free); it allows one wheel prize (code 19), which consumes it.
    bool freeSpinOpen = false;
    /// What this connection has sent of the requests that are capped per connection
    /// (limits in HandleUIFunction): name reports, error reports, push tokens, and gift
    /// codes that named no code.
    int nameReports = 0;
    int errorReports = 0;
    int pushTokens = 0;
    int giftCodeMisses = 0;
};

}  // namespace server
