// Reaching a player by his user id: the connection the user index holds for him
// (bound at his login, gone with his connection). An unknown or offline user gives
// the empty handle, to which every send is dropped. Nothing here reads the store.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "server/host/network_connection.h"
#include "server/host/server_host.h"

namespace server {

/// The live connection of the account with this id, or the empty handle.
NetworkConnection OnlineConnectionOfUser(const ServerHost& host, const std::string& userId);

/// Sends `code` with `data` (absent = no data) and `handler` to the user when he is
/// online; returns whether a connection was found.
bool SendToUserIfOnline(ServerHost& host, const std::string& userId, std::int32_t code,
                        std::optional<std::string> data = std::nullopt, std::uint8_t handler = 0);

}  // namespace server
