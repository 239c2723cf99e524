// Rooms for the bots' decision tests, written as compact seat rows.
#pragma once

#include <string>
#include <vector>

#include "server/core/rooms/room_data.h"

namespace bots_test {

struct SeatRow {
    std::string id;
    std::string hand;
    int coin = 2;
    bool bot = true;
    int isDead = server::SeatStatus::inPlay;
};

/// A playing room "77000001" of these seats, the first on turn.
inline server::RoomData RoomOf(const std::vector<SeatRow>& rows, const std::string& faceUp = "") {
    server::RoomData room;
    room.id = "77000001";
    room.inGame = server::RoomPhase::roomPlaying;
    room.status = 100;
    for (const SeatRow& row : rows) {
        server::InRoomUserData seat;
        seat.id = row.id;
        seat.cardInHand = row.hand;
        seat.coin = row.coin;
        seat.isCpu = row.bot ? 1 : 0;
        seat.isDead = row.isDead;
        room.inRoomUserDatas.push_back(seat);
    }
    if (!faceUp.empty())
        room.faceCart = faceUp;
    room.backCart = "2,5,8,11,14";
    return room;
}

}  // namespace bots_test
