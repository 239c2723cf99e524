// The guard of the connection table: connections that never log in cannot hold
// slots for long, and cannot keep logged-in players out when the table fills up.
#include <algorithm>

#include "server/host/server_host.h"

namespace server {
namespace {

// The share of the table kept free for connections still completing their
// handshake: once fewer slots are left, a newcomer pushes the oldest connection
// without a login out.
constexpr std::size_t kHeadroomShare = 16;

// Only a connection that has waited this long without a login is pushed out. A
// younger one is taken to be logging in (a login, its push included, takes a second
// or two): thousands of players arriving together must not close each other while
// they log in. A flood's connections outgrow it within seconds.
constexpr double kEvictableAfterSeconds = 5;

}  // namespace

bool ServerHost::waitsForLogin(platform::ConnectionId id) const {
    const auto session = sessions_.find(id);
    return session != sessions_.end() && !session->second.userId;
}

void ServerHost::GuardNewConnection(platform::ConnectionId id, double now) {
    const auto session = sessions_.find(id);
    if (session == sessions_.end() || !transport_)
        return;
    session->second.acceptedAt = now;
    awaitingLogin_.push_back(id);
    if (tableNearlyFull())
        evictOldestWithoutLogin(id, now);
}

bool ServerHost::tableNearlyFull() const {
    const std::size_t capacity = transport_->capacity();
    const std::size_t headroom = std::max<std::size_t>(capacity / kHeadroomShare, 1);
    return m_connections.size() + headroom >= capacity;
}

void ServerHost::evictOldestWithoutLogin(platform::ConnectionId newcomer, double now) {
    while (!awaitingLogin_.empty()) {
        const platform::ConnectionId oldest = awaitingLogin_.front();
        if (oldest == newcomer)
            return;  // nobody else is waiting: every other connection has logged in
        if (waitsForLogin(oldest)) {
            // The oldest waiting is the longest waiting: if it is still logging in,
            // so is everyone behind it.
            if (now - sessions_.at(oldest).acceptedAt < kEvictableAfterSeconds)
                return;
            awaitingLogin_.pop_front();
            transport_->close(oldest);
            return;
        }
        awaitingLogin_.pop_front();
    }
}

void ServerHost::CloseConnectionsWaitingTooLong(double now) {
    if (!transport_)
        return;
    while (!awaitingLogin_.empty()) {
        const platform::ConnectionId oldest = awaitingLogin_.front();
        if (waitsForLogin(oldest)) {
            if (now - sessions_.at(oldest).acceptedAt < serverSettings.loginWaitSeconds)
                break;
            transport_->close(oldest);
        }
        awaitingLogin_.pop_front();
    }
    // Arrivals that came together may have filled the table while they were all too
    // young to be pushed out; no slot is left for a newcomer to make room from, so
    // room is made here, one connection a frame, once they have waited long enough.
    if (tableNearlyFull())
        evictOldestWithoutLogin(platform::kNoConnection, now);
}

}  // namespace server
