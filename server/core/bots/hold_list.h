// Which room holds each busy bot account.
//
// A bot is held from the moment it is seated, so the choice of a free account never
// seats it in a second room; it is freed once, by the room that holds it. A release
// asked by any other room (a room ended after the bot was freed and seated again, a
// second release by the same ending) finds no hold and changes nothing.
#pragma once

#include "server/core/layer.h"

#include <map>
#include <optional>
#include <string>

namespace server {

class HoldList {
  public:
    /// Records the hold; false when the bot is already held (for this room or another).
    bool Hold(const std::string& botId, const std::string& roomId);
    /// Ends the hold when `roomId` holds the bot; answers whether it did.
    bool Release(const std::string& botId, const std::string& roomId);
    /// The room that holds the bot, if any.
    std::optional<std::string> RoomOf(const std::string& botId) const;
    std::size_t size() const { return rooms_.size(); }

  private:
    std::map<std::string, std::string> rooms_;  // bot id -> room id
};

}  // namespace server
