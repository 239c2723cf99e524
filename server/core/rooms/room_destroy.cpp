// The destruction of a closed room, with everything that hangs on it.
#include <algorithm>

#include "server/core/rooms/server_room_manager.h"

namespace server {

void ServerRoomManager::DestroyRoomWithAllDatas(RoomPtr room) {
    // Copies: the checks may reach into the registry.
    const std::vector<InRoomUserData> seats = room->inRoomUserDatas;
    for (const InRoomUserData& seat : seats) {
        if (seat.isCpu == 0)
            referralPrizes->CheckUserForPrizeReferral(seat.id);
    }
    for (const InRoomUserData& seat : seats) {
        if (seat.isCpu == 1)
            bots->UnHoldCpuUser(seat.id, room->id);
    }
    const auto found = std::find(rooms.begin(), rooms.end(), room);
    if (found == rooms.end())
        return;
    RoomRemoved(static_cast<std::size_t>(found - rooms.begin()));
    DestroyActionsRoom(*room);
}

void ServerRoomManager::RoomRemoved(std::size_t index) {
    if (index >= rooms.size())
        return;
    // The registry's reference goes now; a routine still holding the room keeps it
    // until it ends, and the memory goes with the last holder.
    rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(index));
    // The rooms behind it moved up one place: a tick under way keeps its next room
    // and its last one.
    if (index < roomWalkNext)
        --roomWalkNext;
    if (index < roomWalkEnd)
        --roomWalkEnd;
}

}  // namespace server
