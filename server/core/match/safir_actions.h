// `GameSafirActions`: the `safir` family of the match rules, codes 600 to 610: the
// exchange with the deck (safir_exchange.cpp), the challenge (safir_challenge.cpp),
// and their time-outs.
#pragma once

#include "server/core/layer.h"

#include <string>
#include <vector>

#include "server/core/match/game_rules_base.h"

namespace server {

class GameSafirActions : public virtual GameRulesBase {
  public:
    // --- Safir: 600 to 610 (safir_exchange.cpp, safir_challenge.cpp). Each answer acts
    // only while its decision is open and only from the seat it waits on.

    /// 600, data roomId,userId: the turn player claims `safir` and opens "s3".
    void GameFunction_s1New(const std::string& msgData, const std::string& senderId);
    /// 602, data roomId;keptIds: the claimer's exchange of the open "s3F".
    void GameFunction_s3_SetCarts(const std::string& msgData, const std::string& senderId);
    /// 604, data roomId,challengerId: any seat but the claimer challenges the open claim.
    void GameFunction_s4(const std::string& msgData, const std::string& senderId);
    /// 606, data roomId,userId,cardId: the wrong challenger's card; nothing is sent.
    void GameFunction_s6r(const std::string& msgData, const std::string& senderId);
    /// 607, data roomId;keptIds: the proven claimer's exchange; nothing is sent.
    void GameFunction_s6c(const std::string& msgData, const std::string& senderId);
    /// 609, data roomId,userId,cardId: the false claimer's card.
    void GameFunction_s7(const std::string& msgData, const std::string& senderId);
    /// "s3" expired unchallenged: the claimer is offered the top of the deck.
    void GameFunction_s3(const ActionData& entry) override;
    void GameFunction_s3_F(const ActionData& entry) override;
    void GameFunction_s6(const ActionData& entry) override;
    void GameFunction_s7F(const ActionData& entry) override;
    static bool UserhaveSafirOrNot(const std::vector<std::string>& userCarts);
    /// The deck takes back what the turn player does not keep of his hand and the
    /// deck, reshuffled; `cartSelectedArray` must be an exchange `ReadKeptCards` passed.
    /// The caller stores the kept cards as the hand.
    void HandhelBackcarts(const std::vector<std::string>& cartSelectedArray, RoomData& roomData);
    void JustShuffleBackCarts(RoomData& room);
    /// A choice "roomId;keptIds" of the open exchange `kind`, from the player it waits
    /// on: as many cards as his hand holds, each from his hand or the offered top of the
    /// deck, none more often than it is there. The kept ids come back in `kept`.
    RoomPtr ReadKeptCards(const std::string& msgData, const std::string& senderId,
                          const DecisionKind& kind, std::vector<std::string>& kept) const;
    /// Offers the turn player the top `offered` deck cards and opens the exchange `kind`.
    void OfferExchange(RoomData& room, const DecisionKind& kind, int offered);
    /// The turn player keeps `kept`; the rest goes back into the deck.
    void MakeExchange(RoomData& room, const std::vector<std::string>& kept);
    void EndExchange(RoomData& room);
    void EndFalseSafirClaim(RoomData& room);
};

}  // namespace server
