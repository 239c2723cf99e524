// What the tick tells the players of a room: the cancel of a dealt room that never
// started, the expiry of a friend room and the owner's "you may start".
#include "protocol/message_codes.h"
#include "server/core/rooms/online_user.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"

namespace server {
namespace {

constexpr int kWasReady = 0;     // the match did not start; nothing was charged
constexpr int kWasNotReady = 1;  // the match did not start because of him; he paid

}  // namespace

void ServerRoomManager::cancelStalledDealtRoom(RoomData& room) {
    // Closing first: the fees below are taken once, even when a later step of this
    // cancel fails and the tick comes back to the room.
    room.inGame = RoomPhase::roomClosing;
    matchRules->gamePartyDistroyDatabse(room);
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        const std::string seatId = room.inRoomUserDatas[i].id;
        if (room.inRoomUserDatas[i].isConnect)
            alertPartyRemove(seatId, kWasReady, room.id);
        else
            playcoinUserOffline(room, seatId);
    }
}

void ServerRoomManager::alertPartyRemove(const std::string& userID, int typeUser,
                                         const std::string& roomID) {
    SendToUserIfOnline(links.host, userID, protocol::code(protocol::NetMsg_Main::GameNotStart),
                       std::to_string(typeUser) + "," + roomID);
}

void ServerRoomManager::playcoinUserOffline(RoomData& room, const std::string& userID) {
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        if (seat.id == userID) {
            chargeEntryFee(seat);
            break;
        }
    }
    alertPartyRemove(userID, kWasNotReady, room.id);
}

void ServerRoomManager::AlertToOwnerAndClientsRoomDeletedForTime(RoomData& room) {
    protocol::Net_Message expired;
    expired.oprator = protocol::code(protocol::NetMsg_Main::friendRoomExpire);
    links.host.SendToUsers(SeatIds(room), expired);
    room.inGame = RoomPhase::roomClosing;
}

void ServerRoomManager::AlertToOwnerReadyForPlay(RoomData& room) {
    if (!room.ownerID)
        return;
    // An offline owner could not be told: the room stays open and the next tick asks again.
    if (!OnlineConnectionOfUser(links.host, *room.ownerID).IsCreated())
        return;
    room.inGame = RoomPhase::partyFull;
    SendToUserIfOnline(links.host, *room.ownerID,
                       protocol::code(protocol::NetMsg_Main::friendlyGamePartyCanStart));
}

}  // namespace server
