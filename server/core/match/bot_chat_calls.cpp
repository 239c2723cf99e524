// The computer-controlled players' chat after claims, blocks and challenges.
#include "server/core/match/handle_game_function.h"

namespace server {

// Passes chat requests for the players of a settled block or challenge to bots, each with a type
// number that depends on the outcome and on the player's part in it. The two outcome methods take
// the players' ids and send one request per player, so someone holding two parts is asked once.
void GameRulesBase::BotChat(const RoomPtr& room, const std::string& userID, int type,
                            float delayTime) {
    bots->NeedTextOrSticker(room, userID, type, delayTime);
}

void GameRulesBase::ChatAfterBlockChallenge(const RoomPtr& room, const std::string& claimer,
                                            const std::string& challenger,
                                            const std::string& blocker, bool blockWasTrue,
                                            int bluffChallengerType) {
    // The side proven right and the side proven wrong say so, the claimer first.
    if (challenger != claimer) {
        // With a true block the claimer gets 6, the challenger 7 and the blocker 5; with a false
        // one they get 4, bluffChallengerType and 7.
        BotChat(room, claimer, blockWasTrue ? 6 : 4, kChatAfterOutcome);
        BotChat(room, challenger, blockWasTrue ? 7 : bluffChallengerType, kChatAfterOutcome);
    } else {
        // The claimer challenged the block himself, so bluffChallengerType goes unused here.
        BotChat(room, claimer, blockWasTrue ? 7 : 5, kChatAfterOutcome);
    }
    BotChat(room, blocker, blockWasTrue ? 5 : 7, kChatAfterOutcome);
}

void GameRulesBase::ChatAfterChallenge(const RoomPtr& room, const std::string& tested,
                                       const std::string& challenger, const std::string& third,
                                       bool stood) {
    BotChat(room, tested, stood ? 5 : 7, kChatAfterOutcome);
    // When the challenger is also the third player, his request is left to the branch below, or he
    // would chat twice.
    if (challenger != third)
        BotChat(room, challenger, stood ? 7 : 5, kChatAfterOutcome);
    if (third == challenger)
        BotChat(room, third, stood ? 7 : 5, kChatAfterOutcome);
    else
        BotChat(room, third, stood ? 6 : 4, kChatAfterOutcome);
}

}  // namespace server
