// The registry's own operations: finding and making rooms, seating players, and
// the two disconnect steps.
#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace server {

// Scans in list order and stops at the first match; `CreateNewRoom` reads the null result as "no
// live room has this id".
RoomPtr ServerRoomManager::FindRoom(const std::string& roomId) const {
    for (const RoomPtr& room : rooms) {
        if (room->id == roomId)
            return room;
    }
    return nullptr;
}

std::string ServerRoomManager::CreateNewRoom(const RoomCreateNeedData& need) {
    // A room id names the room in every message and its match record in storage, so
    // a draw that a live room or a stored match already holds is drawn again.
    Mongo& db = links.db;
    std::string id;
    // The live rooms are checked first, so an id taken in memory costs no query; while the store
    // is closed they are the only check.
    do {
        id = std::to_string(protocol::ServerData::CreateRandomId(random()));
    } while (FindRoom(id) != nullptr ||
             (db.isOpen() && db.gameLog.count(hot_queries::ById(id)) > 0));

    auto room = std::make_shared<RoomData>();
    room->id = id;
    room->inGame = need.inGame;
    room->capacity = need.capacity;
    room->gameType = need.gameType;
    room->ownerID = need.ownerID;
    room->inRoomUserDatas = need.inRoomUserDatas;
    // The move leaves the local `room` null, so the id is returned from its own variable.
    rooms.push_back(std::move(room));
    return id;
}

// Only seats the player: once the seat count equals the capacity, the deal follows from the room
// tick, not from here.
std::string ServerRoomManager::CreateOrFindRoom(const InRoomUserData& seat) {
    for (const RoomPtr& room : rooms) {
        // A negative capacity is raised to 0 before the cast; cast directly, -1 would become a
        // huge unsigned number and the room would seem to have space.
        const bool hasFreeSeat =
            room->inRoomUserDatas.size() < static_cast<std::size_t>(std::max(room->capacity, 0));
        const bool holdsPlayer =
            std::any_of(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                        [&](const InRoomUserData& s) { return s.id == seat.id; });
        if (hasFreeSeat && !room->isFriendRoom() && !holdsPlayer) {
            room->inRoomUserDatas.push_back(seat);
            return room->id;
        }
    }
    // The phase `roomFilling` is what lets the tick add a bot to this room or deal it once full.
    RoomCreateNeedData need;
    need.capacity = serverData.roomCapacity;
    need.gameType = GameType::Strako;
    need.inGame = RoomPhase::roomFilling;
    need.inRoomUserDatas = {seat};
    need.liveAction = "";
    return CreateNewRoom(need);
}

// With capacity 5 and three seats taken, a list of four seats its first two and drops the others
// without telling the caller.
void ServerRoomManager::AddPlayersToRoom(RoomData& room, const std::vector<InRoomUserData>& seats) {
    for (const InRoomUserData& seat : seats) {
        if (room.inRoomUserDatas.size() >= static_cast<std::size_t>(std::max(room.capacity, 0)))
            return;
        room.inRoomUserDatas.push_back(seat);
    }
}

void ServerRoomManager::RemovePlayerFromRoom(RoomData& room, const std::string& id,
                                             const NetworkConnection& /*connection*/) {
    auto& seats = room.inRoomUserDatas;
    const auto it = std::find_if(seats.begin(), seats.end(),
                                 [&](const InRoomUserData& seat) { return seat.id == id; });
    // Erasing moves the later seats up one place, so a seat index taken before this call may name
    // another player after it.
    if (it != seats.end())
        seats.erase(it);
}

// The seat stays in the room. In a dealt room the cleared flag holds back the start, and if it
// stays cleared the tick cancels the room and charges this seat.
void ServerRoomManager::DisconnectUserGameUI(const Model_UserAccount& account) {
    const std::string userId = account.id.value_or("");
    for (const RoomPtr& room : rooms) {
        for (InRoomUserData& seat : room->inRoomUserDatas) {
            if (seat.id == userId) {
                seat.isConnect = false;
                // Leaves only the seat loop; the remaining rooms are still searched.
                break;
            }
        }
    }
}

void ServerRoomManager::ExitUserFromFriendlyParty(const Model_UserAccount& account) {
    const std::string userId = account.id.value_or("");
    if (userId.empty())
        return;
    // Over a copy: ending or leaving a room changes the list and the room's seats.
    for (const RoomPtr& room : std::vector<RoomPtr>(rooms)) {
        // From the deal on the seat is kept, merely marked by `DisconnectUserGameUI`.
        if (room->inGame != RoomPhase::partyOpen && room->inGame != RoomPhase::partyFull)
            continue;
        const bool seated =
            std::any_of(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                        [&](const InRoomUserData& seat) { return seat.id == userId; });
        if (!seated)
            continue;
        // Both calls take one comma-joined text: for room 42 owned by 7, the owner's exit passes
        // "7,42" and guest 9's exit passes "9,42,7".
        const std::string ownerId = room->ownerID.value_or("");
        if (userId == ownerId) {
            FriendRoomEnded(ownerId + "," + room->id);
        } else {
            ExitMeFromThisParty(userId + "," + room->id + "," + ownerId);
        }
    }
}

}  // namespace server
