// The deal text (code 11): the whole room as the match client draws it when the room
// is dealt or when a player comes back into his running match.
//
//   roomId|seat$seat$...|deck|faceUp|bank|turn|100|0|0|0|0|0
//   seat = id;name;coins;hand;seatStatus;avatar;cardBack;cardFace;environment
//
// Fields 2 to 5 carry the room's state at the moment of the build; fields 6 to 11 are
// fixed. The card back, face model and environment are read from each seat's
// profile values at every build (defaults, 0, when a seat has no values record).
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/packed_state.h"
#include "server/core/rooms/room_data.h"

class Mongo;

namespace server {

/// What the seat records show of the user's profile values (defaults without a record).
SeatLooks StoredSeatLooks(Mongo& db, const std::string& userId);

/// The deal text of the room, as it stands now.
std::string BuildDealText(const RoomData& room, Mongo& db);

}  // namespace server
