/*
 * Echoes an envelope to the given connection through the host, without reading it or touching the
 * database.
 */
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/sender/data_sender_to_client.h"

namespace server {

void DataSenderToClient::F_KeepConnectionAlive(const protocol::Net_Message& message,
                                               const NetworkConnection& connection) {
    links.host.SendPacketToClient(message, connection);
}

}  // namespace server
