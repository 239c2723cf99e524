// The packed game state of a room and its broadcast, one masked copy per recipient.
#include "protocol/message_codes.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/match/packed_state.h"
#include "server/core/rooms/deal_text.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/server_host.h"
#include "server/services/storage/mongo.h"

namespace server {

std::optional<std::string> GameRulesBase::PackedGameState(RoomData& room, int expiretTime) {
    room.aliveTurn = 0;  // every built state restarts the idle-turn count
    const LooksOfUser looks = [this](const std::string& userId) {
        return StoredSeatLooks(links.db, userId);
    };
    const std::int64_t now = unixClock().nowSeconds();
    const auto expiry = static_cast<std::int32_t>(now + expiretTime);
    std::string text = BuildPackedGameState(room, looks, expiry);
    room.deleteCarts.clear();  // the lost hand goes out in one state only
    if (CheckWinAndLoseGame(room))
        return std::nullopt;
    return text;
}

void GameRulesBase::SendGameStateToAllUserInRoom(RoomData& room, int op, int typeTime) {
    const protocol::ServerData& settings = links.serverRoomManager.serverData;
    const int offset = typeTime == 1 ? settings.aliveTimeAction_25 : settings.aliveTimeAction_B;
    const std::optional<std::string> text = PackedGameState(room, offset);
    if (!text)
        return;
    std::vector<std::string> recipients;
    for (const InRoomUserData& seat : room.inRoomUserDatas)
        if (seat.isCpu != 1 && seat.isDead != SeatStatus::left && seat.isConnect)
            recipients.push_back(seat.id);
    // Each recipient gets his own copy: his hand in clear, what he may not see masked.
    const auto copyFor = [&](const std::string& userId) -> std::optional<protocol::Net_Message> {
        return protocol::MakeMessage(static_cast<protocol::NetMsg_Main>(op),
                                     MaskGameText(*text, userId, DeckCardsShownTo(room, userId)));
    };
    if (outbox != nullptr) {
        for (const std::string& userId : recipients)
            outbox->SendToUser(userId, *copyFor(userId));
        return;
    }
    links.host.SendToUsers(recipients, copyFor);
}

}  // namespace server
