/*
 * Keeps a map from bot to room in which a bot has at most one entry.
 */
#include "server/core/bots/hold_list.h"

namespace server {

bool HoldList::Hold(const std::string& botId, const std::string& roomId) {
    // `emplace` leaves an existing entry untouched, so a second hold cannot move the bot to
    // another room.
    return rooms_.emplace(botId, roomId).second;
}

bool HoldList::Release(const std::string& botId, const std::string& roomId) {
    const auto held = rooms_.find(botId);
    if (held == rooms_.end() || held->second != roomId)
        return false;
    rooms_.erase(held);
    return true;
}

std::optional<std::string> HoldList::RoomOf(const std::string& botId) const {
    const auto held = rooms_.find(botId);
    if (held == rooms_.end())
        return std::nullopt;
    return held->second;
}

}  // namespace server
