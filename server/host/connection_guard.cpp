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
        evictOldestWithoutLogin(id);
}

bool ServerHost::tableNearlyFull() const {
    const std::size_t capacity = transport_->capacity();
    const std::size_t headroom = std::max<std::size_t>(capacity / kHeadroomShare, 1);
    return m_connections.size() + headroom >= capacity;
}

void ServerHost::evictOldestWithoutLogin(platform::ConnectionId newcomer) {
    while (!awaitingLogin_.empty()) {
        const platform::ConnectionId oldest = awaitingLogin_.front();
        if (oldest == newcomer)
            return;  // nobody else is waiting: every other connection has logged in
        awaitingLogin_.pop_front();
        if (waitsForLogin(oldest)) {
            transport_->close(oldest);
            return;
        }
    }
}

void ServerHost::CloseConnectionsWaitingTooLong(double now) {
    if (!transport_)
        return;
    while (!awaitingLogin_.empty()) {
        const platform::ConnectionId oldest = awaitingLogin_.front();
        if (waitsForLogin(oldest)) {
            if (now - sessions_.at(oldest).acceptedAt < serverSettings.loginWaitSeconds)
                return;
            transport_->close(oldest);
        }
        awaitingLogin_.pop_front();
    }
}

}  // namespace server
