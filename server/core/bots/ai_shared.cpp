// What every bot routine shares: the tuning, the liveness checks and the one way a
// bot's request reaches the rules.
#include "protocol/message_codes.h"
#include "server/core/bots/ai.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"

namespace server {

const AINumber& AI::aINumber() const {
    return links.serverCode.serverSettings.aINumber;
}

bool AI::IsLiveMatch(const RoomPtr& room) const {
    return links.handleGameFunction.IsLiveMatch(room);
}

std::optional<std::uint64_t> AI::OpenActionSerial(const RoomData& room,
                                                  const std::string& name) const {
    for (const ActionData& entry : links.serverRoomManager.actions)
        if (entry.roomID == room.id && entry.action == name)
            return entry.serial;
    return std::nullopt;
}

void AI::Send(const BotRequest& request) {
    links.handleGameFunction.OnGameRequest(protocol::code(request.code), request.data,
                                           request.sender);
}

}  // namespace server
