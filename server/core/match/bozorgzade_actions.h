// `GameBozorgzadeActions`: the `bozorgzade` family of the match rules, codes 400 to 408
// and their time-outs (bozorgzade_actions.cpp); it takes from the bank as the coin
// family does.
#pragma once

#include "server/core/layer.h"

#include <string>
#include <string_view>

#include "server/core/match/coin_actions.h"

namespace server {

class GameBozorgzadeActions : public virtual GameCoinActions {
  public:
    // --- Bozorgzade: 400 to 408 (bozorgzade_actions.cpp).

    void GameFunction_b1(const std::string& msgData, const std::string& senderId);
    void GameFunction_b4(const std::string& msgData, const std::string& senderId);
    /// 407 ("8.1") answers "b6", 408 ("8.2") answers "b7".
    void GameFunction_b8(const std::string& msgData, const std::string& senderId,
                         std::string_view step);
    void GameFunction_b8_1(RoomData& room);
    void GameFunction_b8_2(RoomData& room);
    void GameFunction_b3(const ActionData& entry) override;
    void GameFunction_b6Force(const ActionData& entry) override;
    void GameFunction_b7Force(const ActionData& entry) override;
};

}  // namespace server
