// Routing of the login codes: the SMS code (3, 4), the three logins (5, 6, 7) and
// the hello after a connect (47).
#include "protocol/message_codes.h"
#include "server/core/request_fields.h"
#include "server/core/server_code.h"
#include "server/services/handle_ui/handle_ui_function.h"
#include "server/services/mongo/mongo.h"

namespace server {

void ServerCode::addLoginRows() {
    using protocol::code;
    using protocol::NetMsg_Main;

    addRow(code(NetMsg_Main::sendsms), [this](const Net_Message& m, const NetworkConnection& c) {
        if (handleUIFunction != nullptr)
            handleUIFunction->SendSms(m.data.value_or(""), c);
    });
    addRow(code(NetMsg_Main::VerifySmsCode),
           [this](const Net_Message& m, const NetworkConnection& c) {
               if (handleUIFunction != nullptr)
                   handleUIFunction->VerifySmsCode(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::clientWantEvaluationLoginData),
           [this](const Net_Message& m, const NetworkConnection& c) {
               F_clientWantEvaluationLoginData(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::clientWantLoginOrRegisterWithName),
           [this](const Net_Message& m, const NetworkConnection& c) {
               F_clientWantLoginOrRegisterWithName(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber),
           [this](const Net_Message& m, const NetworkConnection& c) {
               F_clientWantLoginOrRegisterWithPhoneNumber(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::sayhelloToServer),
           [this](const Net_Message& m, const NetworkConnection& c) {
               // The same field the dispatcher checked against the session.
               if (db != nullptr)
                   db->sayhelloToServer(SplitFields(m.data.value_or(""))[0], c);
           });
}

}  // namespace server
