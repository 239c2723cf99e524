// Reaching a player by his user id: the open connection whose internal id equals
// his account's `internalId`. An account marked offline (-1), a missing account or a
// connection that has gone gives the empty handle, to which every send is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/core/network_connection.h"

namespace server {

class ServerCode;

/// The live connection of the account with this id, or the empty handle.
NetworkConnection OnlineConnectionOfUser(ServerCode& host, const std::string& userId);

/// Sends `code` with `data` (absent = no data) and `handler` to the user when he is
/// online; returns whether a connection was found.
bool SendToUserIfOnline(ServerCode& host, const std::string& userId, std::int32_t code,
                        std::optional<std::string> data = std::nullopt, std::uint8_t handler = 0);

}  // namespace server
