// `GameSideRequests`: the requests of a match beside its rules: leaving a match (16),
// the wheel prize (19) and the sticker list (57) (side_requests.cpp).
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/game_rules_base.h"
#include "server/host/network_connection.h"

namespace server {

class GameSideRequests : public virtual GameRulesBase {
  public:
    // --- Requests beside the rules (side_requests.cpp).

    /// Code 16, data roomId,userId (the own account): the seat has left; when one seat
    /// is left in play the match ends at once.
    void RemoveMeFromRoom(const std::string& msgData, const std::string& senderId);
    /// Code 57, data userId (the own account): the owned sticker ids.
    void updateStickerList(const std::string& userID, const NetworkConnection& connection);
    /// Code 19, data userId,value,giftType (the own account): the prize of a free spin
    /// that this connection has opened (code 49 on a free wheel), when value and type
    /// are a winnable slot of the wheel.
    void IHaveGift(const std::string& msgData, const NetworkConnection& connection);
};

}  // namespace server
