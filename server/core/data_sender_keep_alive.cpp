/*
 * Sends the given message on unchanged to the given connection, and does nothing while no server
 * is set.
 */
#include "server/core/data_sender_to_client.h"
#include "server/core/server_code.h"

namespace server {

void DataSenderToClient::F_KeepConnectionAlive(const protocol::Net_Message& message,
                                               const NetworkConnection& connection) {
    if (server)
        server->SendPacketToClient(message, connection);
}

}  // namespace server
