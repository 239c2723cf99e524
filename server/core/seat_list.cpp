// The seat list of a room (code 28), sent to every seat whenever the seats change.
#include "server/core/rooms/online_user.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr int kPublicRoomList = 1;
constexpr int kFriendRoomList = 2;

/// "name,avatar,xp,cups,id" of one seat. The experience and cups are the account's;
/// a seat whose account has gone still gets its row (0 for both) so that the client
/// sees every seat.
std::string SeatRow(const InRoomUserData& seat, Mongo& db) {
    const std::optional<Model_UserAccount> account = db.FindAccountWithId(seat.id);
    std::string row = seat.username;
    row += ',' + std::to_string(seat.activeBanner);
    row += ',' + std::to_string(account ? account->xp : 0);
    row += ',' + std::to_string(account ? account->cup : 0);
    row += ',' + (account ? account->id.value_or(seat.id) : seat.id);
    return row;
}

}  // namespace

void ServerCode::SendAllUserInRoomWeHaveIncomer(const std::string& roomId) {
    const RoomPtr room = links.serverRoomManager.FindRoom(roomId);
    if (!room)
        return;
    const int handler = room->isFriendRoom() ? kFriendRoomList : kPublicRoomList;
    std::string text;
    for (std::size_t i = 0; i < room->inRoomUserDatas.size(); ++i) {
        if (i > 0)
            text += '|';
        text += SeatRow(room->inRoomUserDatas[i], links.db);
    }
    for (const InRoomUserData& seat : room->inRoomUserDatas) {
        const NetworkConnection connection = OnlineConnectionOfUser(*this, seat.id);
        if (connection.IsCreated())
            links.dataSenderToClient.SendRoomUsersListToInRoomUsersWhenRoomInFilling(
                text, connection, handler);
    }
}

}  // namespace server
