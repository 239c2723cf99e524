// Rows of the three logins (5, 6, 7) and the hello after a connect (47). The SMS
// code requests (3, 4) are the lobby's rows.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/storage/mongo.h"

namespace server {

std::vector<DispatchRow> LoginRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    return {
        {code(NetMsg_Main::clientWantEvaluationLoginData), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.F_clientWantEvaluationLoginData(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::clientWantLoginOrRegisterWithName), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.F_clientWantLoginOrRegisterWithName(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.F_clientWantLoginOrRegisterWithPhoneNumber(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::sayhelloToServer), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             // The same field the dispatcher checked against the session.
             links.db.sayhelloToServer(SplitFields(m.data.value_or(""))[0], c);
         }},
    };
}

}  // namespace server
