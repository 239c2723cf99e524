// The reconnection sequence: a player who logs in again re-enters his running match.
#include "engine/routine.h"
#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"

namespace server {
namespace {

constexpr double kWaitBeforeRoomId = 2;
constexpr double kWaitBeforeDeal = 5;
constexpr double kWaitBeforeStart = 3;

}  // namespace

engine::Routine DataSenderToClient::iFindMyUserNeedReconnectToGame(
    RoomPtr room, Model_UserAccount account, std::size_t indexOfUserinRoomUserDatas) {
    if (!room)
        co_return;
    const std::string userId = account.id.value_or("");
    // The routine keeps its room alive, but the match may have ended, the room may
    // have been destroyed, or the player may have gone again during any wait: each
    // step goes on only while all of it still holds.
    const auto stillThere = [&]() -> bool {
        if (links.serverRoomManager.FindRoom(room->id) != room)
            return false;
        if (room->inGame != RoomPhase::roomPlaying)
            return false;
        if (indexOfUserinRoomUserDatas >= room->inRoomUserDatas.size() ||
            room->inRoomUserDatas[indexOfUserinRoomUserDatas].id != userId) {
            return false;
        }
        return links.host.ConnectionOf(account.internalId).IsCreated();
    };

    co_await engine::WaitSeconds{kWaitBeforeRoomId};
    if (!stillThere())
        co_return;
    protocol::Net_Message roomId;
    roomId.oprator = protocol::code(protocol::NetMsg_Main::ReconnectToGame);
    roomId.data = room->id;
    links.host.SendPacketToClient(roomId, links.host.ConnectionOf(account.internalId));
    room->inRoomUserDatas[indexOfUserinRoomUserDatas].isConnect = true;

    co_await engine::WaitSeconds{kWaitBeforeDeal};
    if (!stillThere())
        co_return;
    startGameInitialize(*room, userId);

    co_await engine::WaitSeconds{kWaitBeforeStart};
    if (!stillThere())
        co_return;
    startGame(*room, userId);
}

}  // namespace server
