// The per-frame network loop: accept, then walk the events of the connections that got any.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/log.h"
#include "protocol/fixed_string.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/frame_budget.h"
#include "server/services/storage/mongo.h"

namespace server {

void ServerCode::runNetworkLoop() {
    if (!transport_)
        return;
    transport_->setConnectionsPerAddress(serverSettings.connectionsPerAddress);
    transport_->update();
    acceptConnections();
    CloseConnectionsWaitingTooLong(frameClock().now());
    walkConnectionEvents();
}

void ServerCode::acceptConnections() {
    for (platform::ConnectionId id = transport_->accept(); id != platform::kNoConnection;
         id = transport_->accept()) {
        OpenConnection(id);
        engine::logLine("User Connected " + std::to_string(id));
        GuardNewConnection(id, frameClock().now());
    }
}

void ServerCode::walkConnectionEvents() {
    // Only the connections that were given something since the last frame: an idle
    // connection costs the loop nothing. Those the last frame had no time for come
    // after the fresh ones: a burst being worked off (thousands of players dropping
    // together) must not hold a new request back for its whole length.
    std::vector<platform::ConnectionId> ready = transport_->takeReady();
    ready.insert(ready.end(), carriedReady_.begin(), carriedReady_.end());
    carriedReady_.clear();
    if (ready.empty())
        return;
    // The frame's requests and disconnects share one commit: thousands of players
    // dropping at once (a network fault) would otherwise each commit their steps.
    if (links.db.isOpen())
        links.db.RunInTransaction([&] { walkEventsOf(ready); });
    else
        walkEventsOf(ready);
}

void ServerCode::walkEventsOf(const std::vector<platform::ConnectionId>& ready) {
    // Thousands of players dropping together cost a store write each: within the
    // budget, so the frame's other work and the requests behind them are not held.
    // A connection met twice (carried and fresh) simply has nothing left the second time.
    bool first = true;
    for (std::size_t at = 0; at < ready.size(); ++at) {
        const platform::ConnectionId id = ready[at];
        const NetworkConnection connection{id};
        for (;;) {
            if (!first && !FrameBudgetLeft(frameClock())) {
                carriedReady_.assign(ready.begin() + static_cast<std::ptrdiff_t>(at), ready.end());
                return;
            }
            const platform::NetworkEvent event = transport_->popEvent(id);
            if (event.type == platform::NetworkEvent::Type::Empty)
                break;
            first = false;
            if (event.type == platform::NetworkEvent::Type::Data) {
                handleData(event, connection);
            } else if (event.type == platform::NetworkEvent::Type::Disconnect) {
                runDisconnectSteps(connection);
                const auto found = std::find(m_connections.begin(), m_connections.end(), id);
                if (found != m_connections.end())
                    CloseConnectionAt(static_cast<std::size_t>(found - m_connections.begin()));
            }
            // A handler may have ended the component (a fatal shutdown); stop walking then.
            if (!transport_)
                return;
        }
    }
}

void ServerCode::handleData(const platform::NetworkEvent& event,
                            const NetworkConnection& connection) {
    // Clients frame at 509 bytes. The player's error report is the one text framed at
    // 4093: read it at that capacity and let the dispatcher drop it unless it is code 60.
    const std::size_t count = protocol::PeekFixedStringCount(event.payload);
    const std::size_t limit = count > protocol::kCapacity512Limit ? protocol::kCapacity4096Limit
                                                                  : protocol::kCapacity512Limit;
    const std::string text = protocol::ReadFixedString(event.payload, limit);
    if (text.empty())
        return;
    onGet_DataFromClient(text, connection);
}

void ServerCode::runDisconnectSteps(const NetworkConnection& connection) {
    engine::logLine("User Disconnected " + std::to_string(connection.internalId));
    // The same boundary as a handler's: a storage failure here must not end the loop.
    try {
        const auto account = links.db.findUserWith_internalId(connection.InternalIdForRecord());
        if (!account)
            return;
        links.serverRoomManager.DisconnectUserGameUI(*account);
        links.serverRoomManager.ExitUserFromFriendlyParty(*account);
        links.db.DisconnectUser(*account);
    } catch (const std::exception& failure) {
        engine::logLine(std::string("disconnect steps failed: ") + failure.what());
    }
}

}  // namespace server
