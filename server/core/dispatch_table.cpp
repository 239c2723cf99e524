// The routing table of every code the server handles. Codes without a row are
// ignored: those only the server sends, those nobody sends, and those whose
// handlers have not been built yet.
#include "protocol/message_codes.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::buildDispatchTable() {
    using protocol::NetMsg_Main;
    auto row = [this](NetMsg_Main code, Handler handler) {
        dispatchTable_[protocol::code(code)] = std::move(handler);
    };

    row(NetMsg_Main::keepConnectionAlive, [this](const Net_Message& m, const NetworkConnection& c) {
        if (dataSenderToClient)
            dataSenderToClient->F_KeepConnectionAlive(m, c);
    });
    row(NetMsg_Main::testConnection, [this](const Net_Message& m, const NetworkConnection& c) {
        Net_Message echo;
        echo.oprator = m.oprator;
        echo.data = m.data;
        SendPacketToClient(echo, c);
    });
}

}  // namespace server
