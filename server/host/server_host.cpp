/*
 * Keeps three views of the open connections in step: the two parallel vectors, the sessions by
 * connection id, and the index from account to connection. Opening adds to the vectors and
 * sessions, BindUser writes the index, and closing undoes all three.
 */
#include "server/host/server_host.h"

namespace server {

ServerHost::ServerHost(protocol::ServerData data,
                       std::unique_ptr<platform::ServerTransport> transport)
    : serverData(std::move(data)), transport_(std::move(transport)) {}

ServerHost::~ServerHost() = default;

NetworkConnection ServerHost::ConnectionOf(std::int64_t internalId) const {
    if (internalId <= 0)
        return {};
    const auto id = static_cast<platform::ConnectionId>(internalId);
    // The cast back catches a number that does not fit ConnectionId, which could otherwise be cut
    // down to the id of another open connection.
    if (static_cast<std::int64_t>(id) != internalId || !sessions_.contains(id))
        return {};
    return NetworkConnection{id};
}

ConnectionSession* ServerHost::SessionOf(const NetworkConnection& connection) {
    auto it = sessions_.find(connection.internalId);
    return it == sessions_.end() ? nullptr : &it->second;
}

NetworkConnection ServerHost::ConnectionOfUser(const std::string& userId) const {
    const auto it = userIndex_.find(userId);
    return it == userIndex_.end() ? NetworkConnection{} : NetworkConnection{it->second};
}

void ServerHost::BindUser(const NetworkConnection& connection, const std::string& userId) {
    auto it = sessions_.find(connection.internalId);
    if (it == sessions_.end() || userId.empty())
        return;
    // Must come before the new id is stored, since unbindUser finds the old index entry through
    // session.userId.
    unbindUser(it->first, it->second);
    it->second.userId = userId;
    userIndex_[userId] = it->first;
}

void ServerHost::unbindUser(platform::ConnectionId id, const ConnectionSession& session) {
    if (!session.userId)
        return;
    // The account may have logged in on another connection since: that entry stays.
    const auto entry = userIndex_.find(*session.userId);
    // If an account logs in on connection 3 and then on 5, the index says 5; closing 3 leaves that
    // entry, and the account stays reachable.
    if (entry != userIndex_.end() && entry->second == id)
        userIndex_.erase(entry);
}

void ServerHost::OpenConnection(platform::ConnectionId id) {
    m_connections.push_back(id);
    m_connectionDetailes.push_back(NetworkConnection{id});
    sessions_.emplace(id, ConnectionSession{});
}

void ServerHost::CloseConnectionAt(std::size_t index) {
    const platform::ConnectionId id = m_connections[index];
    if (auto it = sessions_.find(id); it != sessions_.end()) {
        unbindUser(id, it->second);
        sessions_.erase(it);
    }
    // Closing position 0 of 4, 7, 9 leaves 9, 7. A caller walking upwards must look at the same
    // index again, and both vectors must change alike.
    m_connections[index] = m_connections.back();
    m_connections.pop_back();
    m_connectionDetailes[index] = m_connectionDetailes.back();
    m_connectionDetailes.pop_back();
}

void ServerHost::CloseAllConnections() {
    m_connections.clear();
    m_connectionDetailes.clear();
    sessions_.clear();
    userIndex_.clear();
    awaitingLogin_.clear();
}

}  // namespace server
