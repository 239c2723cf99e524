// The guard in front of every console request: the admin token, and a pause for a
// connection that keeps guessing it.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "platform/transport.h"

namespace admin {

class AdminGate {
  public:
    /// Wrong tokens in a row after which a connection's console requests are dropped
    /// for `kLockSeconds`, without their token being compared.
    static constexpr int kWrongTokensAllowed = 5;
    static constexpr double kLockSeconds = 60;

    /// Whether the request of `connection` carrying `given` may be served at engine
    /// time `now` (seconds). A right token clears the connection's wrong tries; the
    /// fifth wrong one in a row starts its pause. Nothing here logs either token.
    bool admit(platform::ConnectionId connection, std::string_view stored, std::string_view given,
               double now);
    /// Whether the connection's requests are dropped at `now`.
    bool locked(platform::ConnectionId connection, double now) const;
    /// Forgets a closed connection.
    void forget(platform::ConnectionId connection) { strikes_.erase(connection); }

  private:
    struct Strikes {
        int wrong = 0;
        double lockedUntil = 0;
    };
    std::unordered_map<platform::ConnectionId, Strikes> strikes_;
};

}  // namespace admin
