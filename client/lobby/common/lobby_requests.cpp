/*
 * Passes the lobby's requests, toasts, notices and scene changes to the registered connection.
 * Each function looks the connection up anew on every call and keeps no pointer, so a call made
 * while none is registered does nothing or returns an empty text.
 */
#include "client/lobby/common/lobby_requests.h"

#include "client/connection/connection.h"
#include "engine/engine.h"

namespace lobby {

using client::Connection;

void SendToServer(protocol::NetMsg_Main code, std::string data) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    protocol::Net_Message message;
    // The message carries the number of the enum member, not the member itself.
    message.oprator = protocol::code(code);
    message.data = std::move(data);
    connection->SendPacketToServer(std::move(message));
}

std::string UserId() {
    const Connection* connection = Connection::Instance();
    // An empty id therefore does not tell a missing connection from an account that has not logged
    // in.
    return connection != nullptr ? connection->id : std::string();
}

void Toast(const std::string& text) {
    if (Connection* connection = Connection::Instance())
        connection->SetNewMessage(text);
}

void ScheduleGameNotice(std::string text, std::int64_t delaySeconds) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    client::LocalNotification notice;
    notice.title = "استراکو آنلاین";
    notice.text = std::move(text);
    notice.delaySeconds = delaySeconds;
    notice.smallIcon = "icon_0";
    notice.largeIcon = "icon_1";
    connection->ScheduleNotification(notice);
}

void LoadScene(const char* name) {
    if (Connection* connection = Connection::Instance())
        connection->engine().loadScene(name);
}

}  // namespace lobby
