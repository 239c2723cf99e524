#include "server/services/storage/storage_rows.h"

#include "protocol/message_codes.h"
#include "server/host/server_host.h"
#include "server/services/storage/mongo.h"

namespace server {

std::vector<DispatchRow> StorageRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    Mongo& db = links.db;
    return {
        // The user id is the whole data of both.
        {code(NetMsg_Main::ChangeExpiretVip), SenderField::At(0),
         [&db](const Net_Message& m, const NetworkConnection&) {
             db.ChangeExpiretVip(m.data.value_or(""));
         }},
        // A spin of a free wheel opens one wheel prize (19) on this connection.
        {code(NetMsg_Main::UpdateWheelDate), SenderField::At(0),
         [&db, &links](const Net_Message& m, const NetworkConnection& c) {
             if (db.UpdateWheelDate(m.data.value_or("")))
                 if (ConnectionSession* session = links.host.SessionOf(c))
                     session->freeSpinOpen = true;
         }},
    };
}

}  // namespace server
