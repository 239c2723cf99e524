// `DataSenderToClient`: builds and sends the server's own messages about a
// player's account and about entering a match.
#pragma once

#include "engine/component.h"
#include "protocol/net_message.h"
#include "server/core/network_connection.h"

class Mongo;

namespace server {

class ServerCode;

class DataSenderToClient : public engine::Component {
  public:
    /// Code 1: sends the received envelope back unchanged.
    void F_KeepConnectionAlive(const protocol::Net_Message& message,
                               const NetworkConnection& connection);

    // Links, set when the server scene is assembled.
    ServerCode* server = nullptr;
    Mongo* db = nullptr;
};

}  // namespace server
