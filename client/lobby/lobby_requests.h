// How the lobby scenes reach the server and the toast: always through the
// registered connection, so replies reach the object that outlives the scene.
// Without a connection a request or a toast is dropped.
#pragma once

#include <string>

#include "client/connection/connection.h"
#include "protocol/message_codes.h"
#include "protocol/net_message.h"

namespace lobby {

/// Sends `code` with `data` (fields already joined) on the reliable channel.
inline void SendToServer(protocol::NetMsg_Main code, std::string data) {
    client::Connection* connection = client::Connection::Instance();
    if (connection == nullptr)
        return;
    connection->SendPacketToServer(protocol::MakeMessage(code, std::move(data)));
}

/// Shows a toast (dropped while another shows).
inline void Toast(const std::string& text) {
    if (client::Connection* connection = client::Connection::Instance())
        connection->SetNewMessage(text);
}

/// The account's id, "" before the first login or without a connection.
inline std::string OwnId() {
    const client::Connection* connection = client::Connection::Instance();
    return connection != nullptr ? connection->id : std::string();
}

}  // namespace lobby
