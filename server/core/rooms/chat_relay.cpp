// Chat lines and stickers: a player's request (38) and the relay to the seats.
#include "server/core/rooms/chat_relay.h"

#include <algorithm>

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "protocol/net_message.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/services/storage/mongo.h"

namespace server {

std::optional<ChatKind> ParseChatKind(const std::string& text) {
    // Blanks are trimmed first because the parser accepts none: " 2" would otherwise be refused.
    const std::optional<std::int32_t> kind = ParseInt32(protocol::TrimBlanks(text));
    // The range is checked before the cast, so -1 or 3 never becomes a ChatKind without a name.
    if (!kind || *kind < static_cast<int>(ChatKind::Sticker) ||
        *kind > static_cast<int>(ChatKind::VipLine))
        return std::nullopt;
    return static_cast<ChatKind>(*kind);
}

void RelayConnectionLog(ServerHost& host, const RoomData& room, const InRoomUserData& sender,
                        int index, ChatKind kind) {
    // Sender "u7", index 4 and kind Line give "u7,4,1".
    const std::string text =
        sender.id + ',' + std::to_string(index) + ',' + std::to_string(static_cast<int>(kind));
    // The ids are collected first so that the host gets one message and one list for the whole
    // room.
    std::vector<std::string> listeners;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        // A computer-controlled seat never holds a connection.
        if (seat.isDead == SeatStatus::inPlay && seat.isCpu != 1)
            listeners.push_back(seat.id);
    }
    host.SendToUsers(listeners, protocol::MakeMessage(protocol::NetMsg_Main::ConnectionLog, text));
}

void ServerRoomManager::HandleConnectionLog(const std::string& data) {
    // The order is room id, sender id, index, kind; fields after the fourth are ignored.
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 4)
        return;
    // The client writes a blank after the index; the relay sends the numbers alone.
    const std::optional<std::int32_t> index = ParseInt32(protocol::TrimBlanks(fields[2]));
    const std::optional<ChatKind> kind = ParseChatKind(fields[3]);
    // A negative index or an unknown kind ends the request before any room is searched. The index
    // has no upper limit here.
    if (!index || *index < 0 || !kind)
        return;
    const RoomPtr room = FindRoom(fields[0]);
    if (!room)
        return;
    const auto sender =
        std::find_if(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                     [&](const InRoomUserData& seat) { return seat.id == fields[1]; });
    if (sender == room->inRoomUserDatas.end())
        return;  // only a player of this room speaks in it
    // Only VIP lines cost a storage read. The right is checked anew for each line, so a VIP period
    // that ends during a match stops them at once, while stickers and plain lines go on.
    if (*kind == ChatKind::VipLine) {
        const std::optional<Model_Financials> money = links.db.FindFinancialsWithId(sender->id);
        if (!money || !links.db.IsVipActive(*money))
            return;
    }
    // The text is rebuilt from the parsed values and the seat's own id, so listeners never receive
    // the client's raw wording.
    RelayConnectionLog(links.host, *room, *sender, *index, *kind);
}

}  // namespace server
