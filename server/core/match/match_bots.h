// What the rules of a match ask of the computer-controlled players: a reaction to a
// claim or block just opened, and a bot's chat line after one.
//
// The rules call these after the state of the claim or block went out and its
// pending action opened; each starts a routine on the bots' own component and
// returns. A reaction starts only while the bots' tuning has them react at all
// (`AINumber.cpuActive`); the chat starts always and only a bot seat speaks.
// `HandleGameFunction::bots` holds the part; until it is linked, nothing happens.
#pragma once

#include "server/core/layer.h"

#include <string>

#include "server/core/rooms/room_data.h"

namespace server {

class MatchBots {
  public:
    virtual ~MatchBots() = default;
    /// After a request for two coins (whether or not the bank allowed it).
    virtual void CrossPlayMaybeOnGet2Coin(const RoomPtr&) {}
    /// After a `bozorgzade` block of the two-coin take.
    virtual void ChallengeOn2CoinWhenOnePersonSayIHaveBozorgzade(const RoomPtr&) {}
    /// After a `bozorgzade` claim of three coins.
    virtual void NeedChallengerForOnePersonThatSayIHaveBozorgzade(const RoomPtr&) {}
    /// After a `safir` claim.
    virtual void NeedChallengerForOnePersonThatSayIHaveSafirAndWantChangeCart(const RoomPtr&) {}
    /// After a `farmande` demand on a target.
    virtual void StartFunctionWhenOnePersonThatSayIHaveFarmandeAndWantForcedMoney(const RoomPtr&) {}
    /// After a block of a demand: type 1 claimed `farmande`, type 2 `safir`.
    virtual void ChallengeUserAssignerWhoSayIHaveFarmandeOrSafirAfterUserTurnerNeedForcedMoney(
        const RoomPtr&, int /*type*/) {}
    /// After a `killer` claim on a target.
    virtual void NeedChallengerOrCrossPlayAfterOnePersonSayIHAveKiller(
        const RoomPtr&, const std::string& /*userTurnerID*/) {}
    /// After a `shahdokht` block of a kill.
    virtual void NeedChallengerForSHahdokhtAfterOnePersonSayIHAveKiller(const RoomPtr&) {}
    /// The chat of player `userID` after `delayTime` seconds, for situation `type`
    /// (the chat-line range); nothing unless `userID` is a bot seat of the room.
    virtual void NeedTextOrSticker(const RoomPtr&, const std::string& /*userID*/, int /*type*/,
                                   float /*delayTime*/) {}
};

}  // namespace server
