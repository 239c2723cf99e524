/*
 * Keeps a strike record per connection, created by its first wrong token and erased by a right
 * one.
 */
#include "server/services/admin/admin_gate.h"

#include "server/services/admin/admin_token.h"

namespace admin {

bool AdminGate::locked(platform::ConnectionId connection, double now) const {
    const auto found = strikes_.find(connection);
    return found != strikes_.end() && now < found->second.lockedUntil;
}

bool AdminGate::admit(platform::ConnectionId connection, std::string_view stored,
                      std::string_view given, double now) {
    // Checked first, so requests during the pause neither count as tries nor lengthen it.
    if (locked(connection, now))
        return false;
    if (AdminTokenMatches(stored, given)) {
        strikes_.erase(connection);
        return true;
    }
    Strikes& strikes = strikes_[connection];
    if (++strikes.wrong >= kWrongTokensAllowed) {
        // Gives five new tries after the pause. A fifth wrong token at 100 locks until 160, and a
        // request at exactly 160 is compared again.
        strikes.wrong = 0;
        strikes.lockedUntil = now + kLockSeconds;
    }
    return false;
}

}  // namespace admin
