// Rows of the connection codes: the keep-alive, the connection test and the server
// clock.
#include <string>

#include "protocol/message_codes.h"
#include "protocol/net_message.h"
#include "server/core/dispatch_rows.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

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
        // The clocks of the player client and the console: Unix seconds (UTC) as
        // decimal text. A late answer is worth nothing, so it goes unreliable.
        {code(NetMsg_Main::NeedTime), SenderField::None(),
         [&links](const Net_Message&, const NetworkConnection& c) {
             links.host.SendPacketToClient_unreliablePipeline(
                 protocol::MakeMessage(NetMsg_Main::NeedTime,
                                       std::to_string(links.db.GetUnixTime())),
                 c);
         }},
    };
}

}  // namespace server
