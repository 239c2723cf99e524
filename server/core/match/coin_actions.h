// `GameCoinActions`: the coin family of the match rules, codes 300 to 312, their
// time-outs and the take from the bank that `bozorgzade` shares (coin_actions.cpp).
#pragma once

#include "server/core/layer.h"

#include <string>
#include <string_view>

#include "server/core/match/game_rules_base.h"

namespace server {

class GameCoinActions : public virtual GameRulesBase {
  public:
    // --- Coins: 300 to 312 (coin_actions.cpp).

    void GameFunction_coin1New(const std::string& msgData, const std::string& senderId);
    void GameFunction_coin2(const std::string& msgData, const std::string& senderId);
    void GameFunction_c4(const std::string& msgData, const std::string& senderId);
    void GameFunction_c6(const std::string& msgData, const std::string& senderId);
    /// 310 ("8.1") and 311 ("8.2"): the loser's card. The ending follows whom the card
    /// loss waited on, as its time-out does, not the code that arrived.
    void GameFunction_c8(const std::string& msgData, const std::string& senderId,
                         std::string_view step);
    void GameFunction_c8_1(RoomData& room);
    void GameFunction_c8_2(RoomData& room);
    void GameFunction_c3(const ActionData& entry) override;
    void GameFunction_c9(const ActionData& entry) override;
    void GameFunction_c8Forced(const ActionData& entry) override;

  protected:
    /// 301 and 400: a turn request for `coins` from a bank that holds them begins the
    /// action and opens `kind` on the sender, broadcast under `op`.
    RoomPtr OpenTakeFromBank(const std::string& msgData, const std::string& senderId, int coins,
                             const DecisionKind& kind, int op);
    /// The unanswered take of `coins` is paid, with its experience, and the turn passes.
    void PayTakeFromBank(const ActionData& entry, int coins, int xpType, int op);
};

}  // namespace server
