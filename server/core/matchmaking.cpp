// Matchmaking (code 9) and the ready report (code 12).
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/request_fields.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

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
    if (db == nullptr || dataSenderToClient == nullptr || serverRoomManager == nullptr)
        return;
    if (canPlay != 1) {
        dataSenderToClient->sendRoomWaitId(kMatchmakingClosed, connection);
        return;
    }
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::string& userId = fields[0];
    const std::optional<std::int32_t> typeId = ParseInt32(fields[1]);
    if (!typeId)
        return;
    const std::optional<Model_UserAccount> account = db->FindAccountWithId(userId);
    const std::optional<Model_Values> values = db->FindValueWithId(userId);
    const std::optional<Model_Financials> money = db->FindFinancialsWithId(userId);
    const std::optional<Model_Types> type = db->FindTypesWithId(*typeId);
    if (!account || !values || !money || !type)
        return;
    // VIP counts only while its end date lies ahead, whatever the stored flag says.
    if (type->isVip == 1 && !db->IsVipActive(*money)) {
        dataSenderToClient->sendRoomWaitId(kVipOnly, connection);
        return;
    }
    // An equal balance passes: the fee is taken when the match starts, not here.
    if (money->coin < type->entryCoin) {
        dataSenderToClient->sendRoomWaitId(kTooFewCoins, connection);
        return;
    }

    // Asking again (a second tap, a client that lost track) must not seat the user
    // twice: a room whose seats share one player cannot be played.
    if (const RoomPtr seated = PublicRoomHoldingUser(*serverRoomManager, userId)) {
        dataSenderToClient->sendRoomWaitId(seated->id, connection);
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
    const std::string roomId = serverRoomManager->CreateOrFindRoom(seat);
    dataSenderToClient->sendRoomWaitId(roomId, connection);
    SendAllUserInRoomWeHaveIncomer(roomId);
}

void ServerCode::F_clientReadyToPlay(const std::string& data, const NetworkConnection& connection) {
    if (serverRoomManager == nullptr)
        return;
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::string& userId = fields[0];
    const std::string& roomId = fields[1];
    if (!roomId.empty()) {
        const RoomPtr room = serverRoomManager->FindRoom(roomId);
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
    const std::vector<RoomPtr> rooms = serverRoomManager->rooms;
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
