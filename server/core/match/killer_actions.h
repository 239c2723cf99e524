// `GameKillerActions`: the killer family of the match rules, codes 500 to 512 and
// 520 and their time-outs (killer_actions.cpp).
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/game_rules_base.h"

namespace server {

class GameKillerActions : public virtual GameRulesBase {
  public:
    // --- Killer: 500 to 512 and 520 (killer_actions.cpp). Each answer acts only while
    // its decision is open and only from the seat it waits on.

    /// 500, data roomId,targetId,userId: the turn player with three coins or more pays
    /// them (to nobody) and opens "a2" on the target.
    void GameFunction_a1New(const std::string& msgData, const std::string& senderId);
    /// 520, data roomId,userId: the target accepts the loss of a card.
    void GameFunction_a2_ok(const std::string& msgData, const std::string& senderId);
    /// 502, data roomId,userId,cardId: the target's card.
    void GameFunction_a2_accept(const std::string& msgData, const std::string& senderId);
    /// 503, data roomId,challengerId: any seat but the claimer challenges the open claim.
    void GameFunction_a3(const std::string& msgData, const std::string& senderId);
    /// 505, data roomId,userId,cardId: the false claimer's card.
    void GameFunction_a5(const std::string& msgData, const std::string& senderId);
    /// 510 and 511, data roomId,userId,cardId: the target's and the challenger's cards
    /// after a true claim; the turn still waits for the window "a6.2F".
    void GameFunction_a6_2_A(const std::string& msgData, const std::string& senderId);
    void GameFunction_a6_2_C(const std::string& msgData, const std::string& senderId);
    void GameFunction_a2_okForce(const ActionData& entry) override;
    void GameFunction_a2_acceptForce(const ActionData& entry) override;
    void GameFunction_a5f_acceptForce(const ActionData& entry) override;
    void GameFunction_a6_2F(const ActionData& entry) override;
    void TargetOwesACard(RoomData& room, const std::string& target);
    void EndKillerClaim(RoomData& room, int op);
    void EndFalseKillerClaim(RoomData& room);
    /// The seat owes and loses both cards at once; the state under `op` carries the
    /// lost hand, and no decision follows.
    void LoseWholeHand(RoomData& room, const std::string& userID, int op);
};

}  // namespace server
