// `HandleUIFunction`: the lobby services' request handlers.
//
// The dispatcher hands each lobby code to one member here; the member checks the
// request, works through the storage component and answers through the host.
// The definitions are spread over one file per area: handle_ui_sms.cpp (login
// codes), handle_ui_coins.cpp (balance), handle_ui_shop.cpp (catalogue and purchases), ...
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/server_data.h"
#include "server/core/network_connection.h"

class Mongo;

namespace platform {
class HttpClient;
}

namespace server {

class ServerCode;
class DataSenderToClient;

class HandleUIFunction : public engine::Component {
  public:
    // --- SMS login (handle_ui_sms.cpp).

    // --- Coin balance (handle_ui_coins.cpp).

    // --- Shop (handle_ui_shop.cpp).

    // --- Links, set when the server scene is assembled.
    ServerCode* server = nullptr;
    Mongo* db = nullptr;
    DataSenderToClient* dataSenderToClient = nullptr;
};

}  // namespace server
