// Matchmaking (code 9) and the ready report (code 12).
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr const char* kMatchmakingClosed = "-3";
constexpr const char* kVipOnly = "-2";
constexpr const char* kTooFewCoins = "-1";

/// The live public room (not closing) in which the user still holds a seat in play.
RoomPtr PublicRoomHoldingUser(const ServerRoomManager& registry, const std::string& userId) {
    for (const RoomPtr& room : registry.rooms) {
        if (room->isFriendRoom() || room->inGame == RoomPhase::roomClosing)
            continue;
        const bool seated =
            std::any_of(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                        [&](const InRoomUserData& seat) {
                            return seat.id == userId && seat.isDead == SeatStatus::inPlay;
                        });
        if (seated)
            return room;
    }
    return nullptr;
}

}  // namespace

void ServerCode::handleStartMatchMaking(const std::string& data,
                                        const NetworkConnection& connection) {
    if (canPlay != 1) {
        links.dataSenderToClient.sendRoomWaitId(kMatchmakingClosed, connection);
        return;
    }
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::string& userId = fields[0];
    const std::optional<std::int32_t> typeId = ParseInt32(fields[1]);
    if (!typeId)
        return;
    const std::optional<Model_UserAccount> account = links.db.FindAccountWithId(userId);
    const std::optional<Model_Values> values = links.db.FindValueWithId(userId);
    const std::optional<Model_Financials> money = links.db.FindFinancialsWithId(userId);
    const std::optional<Model_Types> type = links.db.FindTypesWithId(*typeId);
    if (!account || !values || !money || !type)
        return;
    // VIP counts only while its end date lies ahead, whatever the stored flag says.
    if (type->isVip == 1 && !links.db.IsVipActive(*money)) {
        links.dataSenderToClient.sendRoomWaitId(kVipOnly, connection);
        return;
    }
    // An equal balance passes: the fee is taken when the match starts, not here.
    if (money->coin < type->entryCoin) {
        links.dataSenderToClient.sendRoomWaitId(kTooFewCoins, connection);
        return;
    }

    // Asking again (a second tap, a client that lost track) must not seat the user
    // twice: a room whose seats share one player cannot be played.
    if (const RoomPtr seated = PublicRoomHoldingUser(links.serverRoomManager, userId)) {
        links.dataSenderToClient.sendRoomWaitId(seated->id, connection);
        if (seated->inGame == RoomPhase::roomFilling)
            SendAllUserInRoomWeHaveIncomer(seated->id);
        return;
    }

    InRoomUserData seat;
    seat.id = account->id.value_or(userId);
    seat.username = account->userName.value_or("");
    seat.activeBanner = account->activeBanner;
    seat.coin = serverData.startCoinUser;
    seat.enterType = *typeId;
    seat.isConnect = true;
    seat.en = values->activeEnvironment;
    const std::string roomId = links.serverRoomManager.CreateOrFindRoom(seat);
    links.dataSenderToClient.sendRoomWaitId(roomId, connection);
    SendAllUserInRoomWeHaveIncomer(roomId);
}

void ServerCode::F_clientReadyToPlay(const std::string& data, const NetworkConnection& connection) {
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::string& userId = fields[0];
    const std::string& roomId = fields[1];
    if (!roomId.empty()) {
        const RoomPtr room = links.serverRoomManager.FindRoom(roomId);
        if (!room)
            return;
        for (InRoomUserData& seat : room->inRoomUserDatas) {
            if (seat.id == userId) {
                seat.isConnect = true;
                return;
            }
        }
        return;
    }
    // No room named: the client lost its room; every room in which the user still
    // plays is named back to it, one code 54 each.
    const std::vector<RoomPtr> rooms = links.serverRoomManager.rooms;
    for (const RoomPtr& room : rooms) {
        for (InRoomUserData& seat : room->inRoomUserDatas) {
            if (seat.id != userId || seat.isDead != SeatStatus::inPlay)
                continue;
            seat.isConnect = true;
            protocol::Net_Message reply;
            reply.oprator = protocol::code(protocol::NetMsg_Main::onlyRoomID);
            reply.data = room->id;
            SendPacketToClient(reply, connection);
            break;
        }
    }
}

}  // namespace server
