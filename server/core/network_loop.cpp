// The per-frame network loop: accept, then walk every connection's events.
#include <exception>
#include <string>

#include "engine/log.h"
#include "protocol/fixed_string.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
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
    std::size_t index = 0;
    while (index < m_connections.size()) {
        const NetworkConnection connection = m_connectionDetailes[index];
        platform::NetworkEvent event = transport_->popEvent(m_connections[index]);
        switch (event.type) {
            case platform::NetworkEvent::Type::Data:
                handleData(event, connection);
                break;
            case platform::NetworkEvent::Type::Disconnect:
                runDisconnectSteps(connection);
                CloseConnectionAt(index);
                // The connection moved into this slot has not been visited this frame:
                // go on at the same index while it is still inside the list.
                break;
            case platform::NetworkEvent::Type::Empty:
                ++index;
                break;
            case platform::NetworkEvent::Type::Connect:
                break;
        }
        // A handler may have ended the component (a fatal shutdown); stop walking then.
        if (!transport_)
            return;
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
