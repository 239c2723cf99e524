// The console's view of the live rooms: their count (3003, 3018) and list (3017).
#include "protocol/message_codes.h"
#include "server/core/admin/admin_room_handlers.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/server_host.h"
#include "server/services/admin/fitted_reply.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr double kReplyWaitSeconds = 0.1;

}  // namespace

// The connection is taken by value because the routine is suspended twice and uses it after each
// wait; a reference could dangle by then.
engine::Routine AdminRoomHandlers::getCountAlertNameWaiting(std::string, NetworkConnection nc) {
    co_await engine::WaitSeconds{kReplyWaitSeconds};
    links.host.SendPacketToClient(
        protocol::MakeMessage(protocol::NetMsg_Main::getCountAlertNameWaiting,
                              links.db.getCountAlertNameWaiting()),
        nc);
    co_await engine::NextFrame{};
    // The room count is read here, a frame after the first reply, so it can differ from what it
    // was when the request came in.
    getCountOnlineGame(nc);
}

void AdminRoomHandlers::getCountOnlineGame(const NetworkConnection& nc) {
    links.host.SendPacketToClient(
        protocol::MakeMessage(protocol::NetMsg_Main::getCountOnlineGame,
                              std::to_string(links.serverRoomManager.rooms.size())),
        nc);
}

std::string AdminRoomHandlers::LiveRoomRows() const {
    std::string text;
    for (const RoomPtr& room : links.serverRoomManager.rooms) {
        // A row holds at least its ";", so the text is empty only before the first room and no "|"
        // leads the list.
        if (!text.empty())
            text += "|";
        text += room->id + ";";
        // A room "a" seating 1 and 2, then a room "b" with no seats, give "a;1,2|b;".
        for (std::size_t i = 0; i < room->inRoomUserDatas.size(); ++i)
            text += (i == 0 ? "" : ",") + room->inRoomUserDatas[i].id;
    }
    return text;
}

void AdminRoomHandlers::activeGamesOnline(const NetworkConnection& nc) {
    links.host.SendPacketToClient4096(
        admin::FittedReply(protocol::NetMsg_Main::activeGamesOnline, LiveRoomRows()), nc);
}

}  // namespace server
