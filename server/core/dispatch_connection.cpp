// Routing of the connection codes: the keep-alive and the connection test.
#include "protocol/message_codes.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addConnectionRows() {
    using protocol::code;
    using protocol::NetMsg_Main;

    addRow(code(NetMsg_Main::keepConnectionAlive),
           [this](const Net_Message& m, const NetworkConnection& c) {
               if (dataSenderToClient)
                   dataSenderToClient->F_KeepConnectionAlive(m, c);
           });
    addRow(code(NetMsg_Main::testConnection),
           [this](const Net_Message& m, const NetworkConnection& c) {
               Net_Message echo;
               echo.oprator = m.oprator;
               echo.data = m.data;
               SendPacketToClient(echo, c);
           });
}

}  // namespace server
