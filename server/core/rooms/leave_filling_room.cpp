// A player leaves a public room that is still filling (37) and pays half its room
// type's entry fee for it.
#include <algorithm>

#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/storage/mongo.h"

namespace server {

void ServerRoomManager::LeaveMeFromRoom(const std::string& data) {
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const RoomPtr room = FindRoom(fields[0]);
    // Once dealt the seats belong to the match: leaving it is the match's own rule.
    if (!room || room->inGame != RoomPhase::roomFilling)
        return;
    const auto seat = std::find_if(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                                   [&](const InRoomUserData& s) { return s.id == fields[1]; });
    if (seat != room->inRoomUserDatas.end()) {
        // The seat goes before the fee is taken: a second request finds no seat and
        // cannot charge again.
        const InRoomUserData leaving = *seat;
        RemovePlayerFromRoom(*room, leaving.id, NetworkConnection{});
        links.db.PayLeaveFee(leaving);
    }
    links.serverCode.SendAllUserInRoomWeHaveIncomer(room->id);
}

}  // namespace server
