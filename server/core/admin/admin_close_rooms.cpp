// Closing every match before a server reset (3021).
#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "server/core/admin/admin_room_handlers.h"
#include "server/core/rooms/online_user.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/server_host.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

// What a seat is told (code 3021).
constexpr const char* kRefunded = "1";    // the match stopped, the entry fee is back
constexpr const char* kNotStarted = "2";  // the match was never started
constexpr const char* kStopped = "0";     // the match stopped (nothing to give back)

bool HasStarted(int phase) {
    return phase == RoomPhase::roomPlaying;
}

bool IsClosedBeforeReset(int phase) {
    return phase == RoomPhase::roomFilling || phase == RoomPhase::roomDealt ||
           phase == RoomPhase::roomPlaying;
}

}  // namespace

void AdminRoomHandlers::closeSeatsOf(RoomData& room) {
    const bool started = HasStarted(room.inGame);
    for (InRoomUserData& seat : room.inRoomUserDatas) {
        if (seat.isCpu == 1 || (started && seat.isDead == SeatStatus::left)) {
            links.serverRoomManager.bots->UnHoldCpuUser(seat.id, room.id);
            continue;
        }
        const char* notice = kNotStarted;
        if (started) {
            // The fee is given back once: the seat's record of it is spent here.
            const bool refunded = seat.isDead == SeatStatus::inPlay &&
                                  links.db.sendUserGameCrashedAndMoneyBacked(seat);
            seat.entryPaid = 0;
            notice = refunded ? kRefunded : kStopped;
        }
        SendToUserIfOnline(links.host, seat.id,
                           protocol::code(protocol::NetMsg_Main::ReadyCloseRoomAndResetServer),
                           std::string(notice), 0);
    }
}

void AdminRoomHandlers::ReadyCloseRoomAndResetServer(const std::string& msgData) {
    links.db.DisableServer(protocol::SplitFields(msgData).front());
    // The walk runs in one call: no tick can start or end a match between its steps.
    for (const RoomPtr& room : links.serverRoomManager.rooms) {
        if (!IsClosedBeforeReset(room->inGame))
            continue;
        closeSeatsOf(*room);
        room->inGame = RoomPhase::roomClosing;
    }
    links.db.syncData();
}

}  // namespace server
