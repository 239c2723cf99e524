// The requests of a match beside its rules: leaving it (16), the sticker list (57)
// and the lucky-wheel prize (19).
#include "engine/log.h"
#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "protocol/numbers.h"
#include "protocol/wheel_table.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/server_host.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

/// The wheel's slots, read once; a missing table makes no prize winnable.
const std::vector<protocol::WheelSlot>& WheelSlots() {
    // The lambda runs on the first call only, so a failed load is logged once and the empty table
    // stays for the life of the process; a table changed on disk is not seen until a restart.
    static const std::vector<protocol::WheelSlot> slots = [] {
        auto loaded = protocol::LoadWheelTable(protocol::DefaultWheelTablePath());
        if (!loaded)
            engine::logLine("the wheel table " + protocol::DefaultWheelTablePath() +
                            " cannot be read: no wheel prize is paid");
        return loaded.value_or(std::vector<protocol::WheelSlot>{});
    }();
    return slots;
}

// Every type other than 1 falls to the VIP kind, so the type has to be checked against the wheel
// before this is called, as IHaveGift does.
TypeOfCoinBlance WheelLedgerKind(int giftType) {
    return giftType == 1 ? TypeOfCoinBlance::increseCoinWheelFree
                         : TypeOfCoinBlance::increseVipWheelFree;
}

}  // namespace

void GameSideRequests::RemoveMeFromRoom(const std::string& msgData, const std::string& senderId) {
    const std::vector<std::string> fields = protocol::SplitFields(msgData, ',');
    if (fields.size() < 2 || fields[1] != senderId)
        return;
    const RoomPtr room = links.serverRoomManager.FindRoom(fields[0]);
    if (room == nullptr)
        return;
    // The seat is marked and not erased, so the other seats keep their places in the seat order
    // that the target pickers walk.
    for (InRoomUserData& seat : room->inRoomUserDatas)
        if (seat.id == senderId)
            seat.isDead = SeatStatus::left;
    // One seat left in play wins now, not at some later broadcast.
    if (IsLiveMatch(room))
        CheckWinAndLoseGame(*room);
}

void GameSideRequests::updateStickerList(const std::string& userID,
                                         const NetworkConnection& connection) {
    const std::optional<Model_Values> values = links.db.FindValueWithId(userID);
    if (!values)
        return;
    // Ids 3, 7 and 12 give "3,7,12". An account without stickers is still answered, with an empty
    // text, while an unknown account gets no reply.
    std::string list;
    for (std::size_t i = 0; i < values->boughtSticker.size(); ++i)
        list += (i == 0 ? "" : ",") + std::to_string(values->boughtSticker[i]);
    links.host.SendPacketToClient(protocol::MakeMessage(NetMsg_Main::updateStickerList, list),
                                  connection);
}

void GameSideRequests::IHaveGift(const std::string& msgData, const NetworkConnection& connection) {
    ConnectionSession* session = links.host.SessionOf(connection);
    const std::vector<std::string> fields = protocol::SplitFields(msgData, ',');
    if (session == nullptr || !session->freeSpinOpen || fields.size() < 3)
        return;
    const std::optional<std::int32_t> value = protocol::ParseInt32(fields[1]);
    const std::optional<std::int32_t> giftType = protocol::ParseInt32(fields[2]);
    // The client names its own prize, so the pair must match a slot of the server's table. A
    // refusal here leaves freeSpinOpen set, and the spin can still be claimed with a valid pair.
    if (!value || !giftType || !protocol::IsWinnablePrize(WheelSlots(), *value, *giftType))
        return;
    // Closed before the database routine starts, so a repeated code 19 on this connection is
    // refused even if the first update has not finished: one spin pays one prize.
    session->freeSpinOpen = false;
    links.db.startRoutine(links.db.UpdateUserGift(fields[0], *giftType, *value, connection,
                                                  WheelLedgerKind(*giftType)));
}

}  // namespace server
