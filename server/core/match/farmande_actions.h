// `GameFarmandeActions`: the `farmande` family of the match rules, codes 700 to 722:
// the demand and its challenge (farmande_actions.cpp), the blocks and their challenges
// (farmande_block.cpp), and their time-outs.
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/match/game_rules_base.h"

namespace server {

class GameFarmandeActions : public virtual GameRulesBase {
  public:
    // --- Farmande: 700 to 722 (farmande_actions.cpp, farmande_block.cpp). Each answer
    // acts only while its decision is open and only from the seat it waits on.

    /// 700, data roomId,targetId,userId: the turn player demands from the target.
    void GameFunction_f1New(const std::string& msgData, const std::string& senderId);
    /// The target pays what he holds, at most two coins, to the turn player.
    void CalculatedCoinForFarmande(RoomData& room);
    /// 703, data roomId: the target pays the open demand.
    void GameFunction_f3A(const std::string& msgData, const std::string& senderId);
    /// 714, data roomId,challengerId: any seat but the demander challenges the demand.
    void GameFunction_f11(const std::string& msgData, const std::string& senderId);
    /// 708 and 710, data roomId,userId,cardId: the false demander's, the wrong challenger's card.
    void GameFunction_f7(const std::string& msgData, const std::string& senderId);
    void GameFunction_f8(const std::string& msgData, const std::string& senderId);
    /// 704 (`farmande`) and 712 (`safir`), data roomId: the target blocks the open demand.
    void GameFunction_f3(const std::string& msgData, const std::string& senderId);
    void GameFunction_f9(const std::string& msgData, const std::string& senderId);
    /// 706, data roomId: the demander accepts the open block.
    void GameFunction_f5(const std::string& msgData, const std::string& senderId);
    /// 707 and 713, data roomId,challengerId: both test the role the block claimed.
    void GameFunction_f6(const std::string& msgData, const std::string& senderId);
    void GameFunction_f10(const std::string& msgData, const std::string& senderId);
    /// 715 and 717, data roomId,userId,cardId: the false blocker's, the wrong challenger's card.
    void GameFunction_f12(const std::string& msgData, const std::string& senderId);
    void GameFunction_f13(const std::string& msgData, const std::string& senderId);
    void GameFunction_f1F(const ActionData& entry) override;
    void GameFunction_f4F(const ActionData& entry) override;
    void GameFunction_f7F(const ActionData& entry) override;
    void GameFunction_f8F(const ActionData& entry) override;
    void GameFunction_f12F(const ActionData& entry) override;
    void GameFunction_f13F(const ActionData& entry) override;
    void PayDemand(RoomData& room);
    void EndFalseDemand(RoomData& room);
    void BlockDemand(const std::string& msgData, const std::string& senderId, int role, int op);
    void EndStandingDemandBlock(RoomData& room, int op);
    void ChallengeDemandBlock(const std::string& msgData, const std::string& senderId);
    void EndFalseDemandBlock(RoomData& room);
};

}  // namespace server
