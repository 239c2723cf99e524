// The lobby's one way to answer, and its per-connection allowances.
#include "protocol/net_message.h"
#include "server/host/connection_session.h"
#include "server/host/server_host.h"
#include "server/services/lobby/handle_ui_function.h"

namespace server {

void HandleUIFunction::answer(protocol::NetMsg_Main code, std::string data,
                              const NetworkConnection& connection, int handler) {
    links.host.SendPacketToClient(
        protocol::MakeMessage(code, std::move(data), static_cast<std::uint8_t>(handler)),
        connection);
}

bool HandleUIFunction::takeAllowance(int ConnectionSession::*counter, int limit,
                                     const NetworkConnection& connection) {
    ConnectionSession* session = links.host.SessionOf(connection);
    if (session == nullptr || session->*counter >= limit)
        return false;
    ++(session->*counter);
    return true;
}

}  // namespace server
