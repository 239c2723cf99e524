// What a computer-controlled player decides, and the draws and sights its decisions
// share.
//
// A bot acts only through the rules' entry, with a request in the layout a client
// would send and its own id as the sender; the deciding functions return that
// request and never touch the room.
#pragma once

#include "server/core/layer.h"

#include <optional>
#include <string>

#include "engine/random.h"
#include "protocol/message_codes.h"
#include "server/core/rooms/room_data.h"

namespace server {

/// One request for `HandleGameFunction::OnGameRequest`.
struct BotRequest {
    protocol::NetMsg_Main code;
    std::string data;    // fields joined by ",", the room's id first
    std::string sender;  // the acting bot's id

    bool operator==(const BotRequest&) const = default;
};

/// A whole number drawn uniformly from `first` to `last`, both included.
int DrawBetween(engine::Random& random, int first, int last);

/// The odds draw with `n`: a number drawn from 1 to n - 1 acts when it equals n - 1.
/// For n of 1 or less nothing is drawn and it never acts.
bool OddsDraw(engine::Random& random, int n);

/// The cards of role number `role` (1 to 5) in the hand of the seat `userID`.
int CountMyCartShow(int role, const RoomData& room, const std::string& userID);

/// The cards of role `role` that the seat `userID` sees: those revealed face up and
/// those in its own hand. A bot never reads another seat's hand.
int CountActiveCartShow(int role, const RoomData& room, const std::string& userID);

/// The seat with this id, or null.
const InRoomUserData* SeatWithId(const RoomData& room, const std::string& userID);

}  // namespace server
