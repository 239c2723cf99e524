// `GameShahdokhtBlock`: the `shahdokht` block of a killer claim, codes 513 to 519
// and their time-outs (shahdokht_block.cpp); a lost challenge ends as the killer
// family ends a claim.
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/killer_actions.h"

namespace server {

class GameShahdokhtBlock : public virtual GameKillerActions {
  public:
    // --- Shahdokht: 513 to 519 (shahdokht_block.cpp).

    /// 513, data roomId: the target of the open claim blocks it.
    void GameFunction_a7(const std::string& msgData, const std::string& senderId);
    /// 515, data roomId: the claimer accepts the open block.
    void GameFunction_a9(const std::string& msgData, const std::string& senderId);
    /// 516, data roomId,challengerId: any seat but the blocker challenges the block.
    void GameFunction_a10(const std::string& msgData, const std::string& senderId);
    /// 517, data roomId,userId,cardId: the wrong challenger's card.
    void GameFunction_a11(const std::string& msgData, const std::string& senderId);
    void GameFunction_a9Force(const ActionData& entry) override;
    void GameFunction_a11F(const ActionData& entry) override;
    void EndStandingBlock(RoomData& room, int op);
};

}  // namespace server
