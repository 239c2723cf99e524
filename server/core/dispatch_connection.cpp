// Rows of the connection codes: the keep-alive and the connection test.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"

namespace server {

std::vector<DispatchRow> ConnectionRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    return {
        {code(NetMsg_Main::keepConnectionAlive), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.dataSenderToClient.F_KeepConnectionAlive(m, c);
         }},
        {code(NetMsg_Main::testConnection), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             Net_Message echo;
             echo.oprator = m.oprator;
             echo.data = m.data;
             links.host.SendPacketToClient(echo, c);
         }},
    };
}

}  // namespace server
