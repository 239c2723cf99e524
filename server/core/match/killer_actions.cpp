// The `killer` claim: the turn player pays three coins and names a target (500), who
// accepts the loss of a card (520, 502), blocks with `shahdokht` (513) or is spared by
// a challenge of the claim (503). The three coins reach nobody: they come back only to
// a claimer proven false.
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = killer_decisions;

constexpr int kKillerPrice = 3;
constexpr int kKillerXpType = 5;
constexpr int kRightChallengeXpType = 10;

}  // namespace

void GameKillerActions::GameFunction_a1New(const std::string& msgData,
                                           const std::string& senderId) {
    std::optional<GameRequest> request = ReadTurnRequest(msgData, senderId, 2);
    if (!request || TurnSeat(*request->room).coin < kKillerPrice)
        return;
    RoomData& room = *request->room;
    // A claim on oneself, proven by another player's challenge, would take the last
    // cards of both and leave no winner; a seat out of play has nothing to lose.
    if (!MayBeTargeted(room, request->fields[1], senderId))
        return;
    ReadyForNewAction(room);
    room.userLastTurnerId = senderId;
    room.userAssign = request->fields[1];
    TurnSeat(room).coin -= kKillerPrice;
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a2), decision::a2.typeTime);
    OpenDecision(room, decision::a2, request->fields[1]);
    bots->NeedChallengerOrCrossPlayAfterOnePersonSayIHAveKiller(request->room, senderId);
    BotChat(request->room, senderId, 6, kChatAtOnce);
}

void GameKillerActions::GameFunction_a2_ok(const std::string& msgData,
                                           const std::string& senderId) {
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 2, 1);
    if (!request || !AnswerableDecision(*request, decision::a2))
        return;
    CloseDecision(*request->room, decision::a2);
    TargetOwesACard(*request->room, senderId);
}

void GameKillerActions::GameFunction_a2_okForce(const ActionData& entry) {
    if (RoomPtr room = RoomOfTimeout(entry))
        TargetOwesACard(*room, entry.targetUserID);
}

void GameKillerActions::TargetOwesACard(RoomData& room, const std::string& target) {
    VoidCartMustDelete(room, target);
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a2_ok), decision::a2F_D.typeTime);
    OpenDecision(room, decision::a2F_D, target);
}

void GameKillerActions::GameFunction_a2_accept(const std::string& msgData,
                                               const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::a2F_D))
        EndKillerClaim(*room, code(NetMsg_Main::a2_accept));
}

void GameKillerActions::GameFunction_a2_acceptForce(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndKillerClaim(*room, code(NetMsg_Main::a2_accept));
}

void GameKillerActions::EndKillerClaim(RoomData& room, int op) {
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kKillerXpType);
    ReadyForNewTurn_LastPM(room, op);
}

void GameKillerActions::GameFunction_a3(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 2, 1);
    if (!request)
        return;
    RoomData& room = *request->room;
    const std::string claimer = room.userLastTurnerId.value_or("");
    // The target and every other seat but the claimer may challenge the open claim.
    if (!OpenEntry(room, decision::a2) || senderId == claimer)
        return;
    room.userChallenger = senderId;
    CloseDecision(room, decision::a2);
    const std::string target = room.userAssign.value_or("");
    const std::vector<std::string> hand = CardsOfHand(TurnSeat(room).cardInHand.value_or(""));
    const bool claimWasTrue = HandHoldsRole(hand, role_number::killer);
    // The claimer, the target (when someone else challenged) and the challenger say
    // how it went for them.
    BotChat(request->room, claimer, claimWasTrue ? 5 : 7, kChatAfterOutcome);
    if (senderId != target)
        BotChat(request->room, target, claimWasTrue ? 6 : 4, kChatAfterOutcome);
    BotChat(request->room, senderId, claimWasTrue ? 7 : 5, kChatAfterOutcome);
    if (!claimWasTrue) {
        VoidCartMustDelete(room, claimer);
        TurnSeat(room).coin += kKillerPrice;  // the price of a disproved claim comes back
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a5), decision::a5f.typeTime);
        OpenDecision(room, decision::a5f, claimer);
        return;
    }
    OneCartShownWeNeedChangeThis(room, claimer, hand, role_number::killer);
    if (senderId == target) {
        IncreaseXpInRoom(room, claimer, kKillerXpType);
        LoseWholeHand(room, target, code(NetMsg_Main::a6_1));
        return;
    }
    VoidCartMustDelete(room, senderId);
    VoidCartMustDelete(room, target);
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a6_2), decision::a6_2F.typeTime);
    // Both choices wait for the whole window; its expiry forces the missing ones.
    OpenDecision(room, decision::a6_2F, claimer);
    OpenDecision(room, decision::a6_2F_A, target);
    OpenDecision(room, decision::a6_2F_C, senderId);
}

void GameKillerActions::LoseWholeHand(RoomData& room, const std::string& userID, int op) {
    VoidCartMustDelete(room, userID);
    VoidCartMustDelete(room, userID);
    if (const InRoomUserData* seat = SeatOf(room, userID))
        room.deleteCarts = seat->cardInHand.value_or("");
    UserMustDie(room, userID);
    // No decision follows: the idle-turn rule passes the turn, unless the match ended.
    SendGameStateToAllUserInRoom(room, op, 0);
}

void GameKillerActions::GameFunction_a5(const std::string& msgData, const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::a5f))
        EndFalseKillerClaim(*room);
}

void GameKillerActions::GameFunction_a5f_acceptForce(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndFalseKillerClaim(*room);
}

void GameKillerActions::EndFalseKillerClaim(RoomData& room) {
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), kRightChallengeXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::a5_e));
}

void GameKillerActions::GameFunction_a6_2_A(const std::string& msgData,
                                            const std::string& senderId) {
    TakeAnsweredCard(msgData, senderId, decision::a6_2F_A);
}

void GameKillerActions::GameFunction_a6_2_C(const std::string& msgData,
                                            const std::string& senderId) {
    TakeAnsweredCard(msgData, senderId, decision::a6_2F_C);
}

void GameKillerActions::GameFunction_a6_2F(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    if (OpenEntry(*room, decision::a6_2F_A)) {
        RemoveForceOneCart(*room, room->userAssign.value_or(""));
        CloseDecision(*room, decision::a6_2F_A);
    }
    if (OpenEntry(*room, decision::a6_2F_C)) {
        RemoveForceOneCart(*room, room->userChallenger.value_or(""));
        CloseDecision(*room, decision::a6_2F_C);
    }
    EndKillerClaim(*room, code(NetMsg_Main::a6_2_e));
}

}  // namespace server
