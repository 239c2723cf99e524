// How the server picks the opponent of an action it plays for a player (the forced
// `strako`, and the computer-controlled players' claims).
#pragma once

#include "server/core/layer.h"

#include <optional>
#include <string>

#include "engine/random.h"
#include "server/core/rooms/room_data.h"

namespace server {

/// A seat in play other than `userID`, drawn uniformly among those holding the most
/// cards. The walk goes in seat order and stops at the first seat holding fewer cards
/// than the best so far, so later seats are not candidates. Nothing when no seat fits.
std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCart(const RoomData& room,
                                                                     const std::string& userID,
                                                                     engine::Random& random);

}  // namespace server
