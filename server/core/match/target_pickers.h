// How the server picks the opponent of an action it plays for a player (the forced
// `strako`, and the computer-controlled players' claims and last-resort answers).
//
// Every picker walks the seats in seat order and passes over the seat of `userID`
// and every seat not in play. A seat's cards are the fields of its hand text (an
// empty text counts as one, as the clients count it).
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

/// The target of a bot's `strako`: among the candidates of the same most-cards walk,
/// the first with the most coins (a later one replaces it only with strictly more).
/// Nothing when the walk has no candidate.
std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(
    const RoomData& room, const std::string& userID);

/// The target of a bot's `farmande` demand: of every seat in play but `userID`, the
/// richest, the last in seat order among equals (one with no coins may be chosen).
/// Nothing when there is no other seat in play.
std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCoin(const RoomData& room,
                                                                     const std::string& userID);

/// A computer-controlled seat in play other than `skipUserID`, drawn uniformly in
/// seat order; nothing when there is none (no draw is made then).
std::optional<std::string> GetOneUserNotDiedUserWhenUsersIsCpuAndSkipThis(
    const RoomData& room, const std::string& skipUserID, engine::Random& random);

}  // namespace server
