// `ServerHost`: the open connections of the game server and every way out to them.
//
// It owns the transport, the connection table with one session per connection, and
// the user index: which open connection speaks for which account. The index is kept
// by the session binding alone (a verified login binds, a second login on the
// connection rebinds, a disconnect unbinds), so finding a user's connection, a send to
// a user and a room broadcast never read the store.
//
// Every server message leaves through the send functions here. A refused send is
// dropped silently: no queue, no retry. The network loop that fills the table and
// the dispatcher that reads the requests sit above (`ServerCode`); the host also
// carries what the server keeps for every layer: its settings and the live switches.
#pragma once

#include "server/host/layer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/transport.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"
#include "server/host/connection_session.h"
#include "server/host/network_connection.h"
#include "server/host/server_settings.h"

namespace server {

class ServerHost {
  public:
    using Net_Message = protocol::Net_Message;

    ServerHost(protocol::ServerData serverData,
               std::unique_ptr<platform::ServerTransport> transport);
    virtual ~ServerHost();
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    // --- Sending (host_send.cpp).

    /// Enciphered, framed at 4093, on the reliable sequenced channel.
    void SendPacketToClient(const Net_Message& message, const NetworkConnection& connection);
    /// The same; senders of long lists use this name.
    void SendPacketToClient4096(const Net_Message& message, const NetworkConnection& connection);
    /// The same on the unreliable sequenced channel (the server-time reply only).
    void SendPacketToClient_unreliablePipeline(const Net_Message& message,
                                               const NetworkConnection& connection);
    /// `message` to the user's connection when he is online; returns whether he was.
    bool SendToUser(const std::string& userId, const Net_Message& message);
    /// One room broadcast: `message` to every listed user who is online, in list order.
    void SendToUsers(const std::vector<std::string>& userIds, const Net_Message& message);
    /// What one recipient of a broadcast gets; nothing = he gets nothing.
    using MessageForUser = std::function<std::optional<Net_Message>(const std::string& userId)>;
    /// The per-recipient broadcast: each online listed user gets `messageFor(his id)`,
    /// so that each seat is shown only what it may see.
    void SendToUsers(const std::vector<std::string>& userIds, const MessageForUser& messageFor);

    // --- Connections and sessions (server_host.cpp).

    /// The open connection with this internal id, or the empty handle.
    NetworkConnection ConnectionOf(std::int64_t internalId) const;
    /// The session kept for an open connection (nullptr once it is gone).
    ConnectionSession* SessionOf(const NetworkConnection& connection);
    /// The open connection that speaks for this account, or the empty handle.
    NetworkConnection ConnectionOfUser(const std::string& userId) const;
    /// A verified login: from now on the connection speaks for `userId` only. An account
    /// it spoke for before loses it; the user's index entry moves to this connection.
    void BindUser(const NetworkConnection& connection, const std::string& userId);

    /// A new connection from the transport: its slot in the table and a fresh session.
    void OpenConnection(platform::ConnectionId id);
    /// Removes the connection at this position of the table with its session and its
    /// index entry; the last connection moves into the slot.
    void CloseConnectionAt(std::size_t index);
    /// Forgets every connection (the shutdown).
    void CloseAllConnections();

    // --- The guard of the table (connection_guard.cpp). A connection that has not
    // logged in within `serverSettings.loginWaitSeconds` is closed; while the table
    // is nearly full, each new connection closes the oldest other one that has not
    // logged in, once that one has waited a few seconds (younger ones are still
    // logging in), and so does every frame while the table stays nearly full. A
    // logged-in connection is never closed by these rules. A closed
    // connection's Disconnect event follows through the transport like any other.

    /// Notes a connection just opened at frame time `now`.
    void GuardNewConnection(platform::ConnectionId id, double now);
    /// Closes the connections that have waited for a login too long by `now`.
    void CloseConnectionsWaitingTooLong(double now);

    bool listening() const { return transport_ != nullptr && transport_->listening(); }
    std::uint16_t listeningPort() const { return transport_ ? transport_->port() : 0; }
    platform::ServerTransport* transport() { return transport_.get(); }

    // --- State, in the order the server declares it.

    std::vector<platform::ConnectionId> m_connections;
    std::vector<NetworkConnection> m_connectionDetailes;
    protocol::ServerData serverData;
    /// The settings only the server reads (SMS service, the code-6 switch, the guard).
    ServerSettings serverSettings;

    int canPlay = 0;      // 1 = matchmaking open
    int chanceBot = 0;    // one chance in chanceBot per tick of seating a bot
    std::string canRate;  // copied from the server information; nothing reads it
    int canNotifBack = 0;

  protected:
    std::unique_ptr<platform::ServerTransport> transport_;

  private:
    void sendOn(platform::Channel channel, const Net_Message& message,
                const NetworkConnection& connection);
    void unbindUser(platform::ConnectionId id, const ConnectionSession& session);
    bool tableNearlyFull() const;
    void evictOldestWithoutLogin(platform::ConnectionId newcomer, double now);
    /// True while `id` is open and has not logged in.
    bool waitsForLogin(platform::ConnectionId id) const;

    std::unordered_map<platform::ConnectionId, ConnectionSession> sessions_;
    std::unordered_map<std::string, platform::ConnectionId> userIndex_;
    /// Connections without a login, oldest first; entries that logged in or went
    /// away meanwhile are dropped when they reach the front.
    std::deque<platform::ConnectionId> awaitingLogin_;
};

}  // namespace server
