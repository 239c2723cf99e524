// `GameStrakoActions`: the `strako` family of the match rules, codes 800 to 803, the
// ten-coin duty and their time-outs (strako_actions.cpp).
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/game_rules_base.h"

namespace server {

class GameStrakoActions : public virtual GameRulesBase {
  public:
    // --- Strako: 800 to 803 (strako_actions.cpp).

    /// 800, data roomId,targetId[,userId]: from the turn player with seven coins or
    /// more; it replaces a forced strako whose window is open.
    void GameFunction_strako(const std::string& msgData, const std::string& senderId);
    /// 803, data roomId,userId: the server picks the target and opens the window "Fc";
    /// nothing is sent until it expires.
    void GameFunction_forceStrako(const std::string& msgData, const std::string& senderId);
    /// 801, data roomId,userId,cardId: the target's card; the bank gets the seven coins.
    void GameFunction_strako2(const std::string& msgData, const std::string& senderId);
    void GameFunction_fc(const ActionData& entry) override;
    void GameFunction_strako2Force(const ActionData& entry) override;
    /// The turn player pays seven coins and `target`, who owes a card, gets to choose it.
    void BeginStrako(RoomData& room, const std::string& target);
    void EndStrako(RoomData& room);
    /// The idle turn of a player with ten coins or more: the forced `strako` on the
    /// target the server picks (the turn passes with code 100 when there is none).
    void GameFunction_ForcedStrakoOnIdle(RoomData& room);
};

}  // namespace server
