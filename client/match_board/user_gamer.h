// What a claim seat view says (`HandleGame.TypeOfUserGamer`) and its texts.
#pragma once

#include <string>

namespace match_board {

enum class TypeOfUserGamer {
    none = 0,
    readyForAsk3Coin = 1,
    challangerUserAsk3Coin = 2,
    readyForAsk2Coin = 3,
    dontAllow2CoinWaitChallanger = 4,
    challangerUserAsk2Coin = 5,
    challangerUserAsk2CoinSameTurner = 6,
    KillerReady = 7,
    KillerAssigner = 8,
    killerChallangerKiller = 9,
    killerChallangerAssigner = 10,
    killerChallangerShahdokhtTurnerSame = 11,
    killerAssignerChallangerSame = 12,
    SafirReady = 13,
    SafirChallenger = 14,
    FarmandeReady = 15,
    FarmandeAssignerFarmande = 16,
    FarmandeAssignerSafir = 17,
    FarmandeOneChallangeFarmande = 18,
    FarmandeOneChallangeSafir = 19,
    FarmandeChallangerAssignerSame = 20,
    FarmandeCrossPlayedBuyAssignerThatHaveFarmandeOneChallengedAssigner = 21,
    FarmandeCrossPlayedBuyAssignerThatHaveSafirOneChallengedAssigner = 22,
    StrakoTurnerReadyWait = 23,
    StrakoTurnerReady = 24,
};

/// The claim text of a value (the first text of a double claim); empty for none.
std::string ClaimText(TypeOfUserGamer type);
/// The second text of the double claims 6, 11 and 20; empty for the others.
std::string SecondClaimText(TypeOfUserGamer type);
/// Whether the value is drawn by the double claim view (6, 11, 20).
bool IsDoubleClaim(TypeOfUserGamer type);

}  // namespace match_board
