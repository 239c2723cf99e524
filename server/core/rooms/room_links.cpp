/*
 * Ends a bot's turn decision at once, leaving the turn unplayed.
 */
#include "server/core/rooms/room_links.h"

namespace server {

engine::Routine NoBots::HandleAiTurn(RoomPtr room, std::string) {
    room->aiTurnTask = false;
    co_return;
}

}  // namespace server
