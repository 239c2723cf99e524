// The hello a client sends after every connect (code 47).
#include <vector>

#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

void MongoHello::sayhelloToServer(const std::string& userId,
                                  const server::NetworkConnection& connection) {
    if (auto account = FindAccountWithId(userId)) {
        // The disconnect steps look the account up by this id, so it must be renewed on every
        // connect; otherwise a later drop would not be traced to the user.
        account->internalId = connection.InternalIdForRecord();
        userAccounts.replaceOne(hot_queries::ById(userId), *account);
    }
    // A copy of the list: a send below must not see the registry's vector move.
    const std::vector<server::RoomPtr> rooms = links().serverRoomManager.rooms;
    for (const server::RoomPtr& room : rooms) {
        // Rooms still filling or already closing are passed over, so a hello touches seats of
        // running matches only.
        if (room->inGame != server::RoomPhase::roomPlaying)
            continue;
        for (server::InRoomUserData& seat : room->inRoomUserDatas) {
            if (seat.id != userId)
                continue;
            if (seat.isDead == server::SeatStatus::inPlay) {
                seat.isConnect = true;
                // This leaves the seat loop only; the user's seats in other rooms are still
                // examined.
                break;
            }
            // Moving the seat from out to left makes the loss notice a one-time message: a second
            // hello finds left and sends nothing.
            if (seat.isDead == server::SeatStatus::out) {
                seat.isDead = server::SeatStatus::left;
                protocol::Net_Message lost;
                lost.oprator = protocol::code(protocol::NetMsg_Main::loseGame);
                links().host.SendPacketToClient(lost, connection);
            }
        }
    }
}
