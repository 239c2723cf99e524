// The blocks of a `farmande` demand: the target claims `farmande` (704) or `safir`
// (712); the demander accepts (706) or lets the time run out, or any other seat
// challenges the block (707, 713) and the side proven wrong gives up a card (715, 717).
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = farmande_decisions;

// These three are experience types handed to IncreaseXpInRoom, not amounts; the base class holds
// the table that turns a type into points.
constexpr int kDemandXpType = 6;
constexpr int kRightChallengeXpType = 10;
constexpr int kBlockStoodXpType = 11;

}  // namespace

void GameFarmandeActions::GameFunction_f3(const std::string& msgData, const std::string& senderId) {
    BlockDemand(msgData, senderId, role_number::farmande, code(NetMsg_Main::f4));
}

void GameFarmandeActions::GameFunction_f9(const std::string& msgData, const std::string& senderId) {
    BlockDemand(msgData, senderId, role_number::safir, code(NetMsg_Main::f9));
}

// Both blocks run through here and differ only in the claimed role and the broadcast code. The
// target's hand is not looked at, because a block is a claim that only a challenge puts to the
// test.
void GameFarmandeActions::BlockDemand(const std::string& msgData, const std::string& senderId,
                                      int role, int op) {
    // The data is the room id alone: only the target of the open demand blocks it.
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 1, std::nullopt);
    if (!request)
        return;
    RoomData& room = *request->room;
    // An unset userAssign becomes an empty string, which can't match: ReadGameRequest has already
    // refused an empty sender.
    if (!OpenEntry(room, decision::f1) || room.userAssign.value_or("") != senderId)
        return;
    // The role is kept in the room because a challenge arrives as a later request and reads it
    // from there.
    room.blockRole = role;
    // Once the demand's entry is gone, a second block or a payment finds nothing open.
    CloseDecision(room, decision::f1);
    SendGameStateToAllUserInRoom(room, op, decision::f4F.typeTime);
    // The entry carries the blocker's id, so the challenge guard can tell him from the other
    // seats.
    OpenDecision(room, decision::f4F, senderId);
    bots->ChallengeUserAssignerWhoSayIHaveFarmandeOrSafirAfterUserTurnerNeedForcedMoney(
        request->room, role == role_number::farmande ? 1 : 2);
    BotChat(request->room, senderId, 2, kChatAtOnce);
}

void GameFarmandeActions::GameFunction_f5(const std::string& msgData, const std::string& senderId) {
    // The data is the room id alone: the demander accepts the open block.
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 1, std::nullopt);
    // The entry waits on the blocker, so it can't identify the demander; he is recognised by
    // userLastTurnerId instead.
    if (!request || !OpenEntry(*request->room, decision::f4F) ||
        request->room->userLastTurnerId.value_or("") != senderId)
        return;
    EndStandingDemandBlock(*request->room, code(NetMsg_Main::f_acceptUserTurnerCrossGame));
}

// Silence counts as acceptance: the same ending and the same code as GameFunction_f5.
void GameFarmandeActions::GameFunction_f4F(const ActionData& entry) {
    if (RoomPtr room = RoomOfTimeout(entry))
        EndStandingDemandBlock(*room, code(NetMsg_Main::f_acceptUserTurnerCrossGame));
}

// Shared by an accepted block, an expired one and a challenge that failed. No coins move here,
// since a block that stands cancels the payment.
void GameFarmandeActions::EndStandingDemandBlock(RoomData& room, int op) {
    IncreaseXpInRoom(room, room.userAssign.value_or(""), kBlockStoodXpType);
    ReadyForNewTurn_LastPM(room, op);
}

void GameFarmandeActions::GameFunction_f6(const std::string& msgData, const std::string& senderId) {
    ChallengeDemandBlock(msgData, senderId);
}

void GameFarmandeActions::GameFunction_f10(const std::string& msgData,
                                           const std::string& senderId) {
    ChallengeDemandBlock(msgData, senderId);
}

void GameFarmandeActions::ChallengeDemandBlock(const std::string& msgData,
                                               const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::f4F);
    if (!request)
        return;
    RoomData& room = *request->room;
    // EndFalseDemandBlock runs in a later request or time-out and finds the challenger to reward
    // here.
    room.userChallenger = senderId;
    // The first challenge wins: any later challenge or acceptance finds no open entry.
    CloseDecision(room, decision::f4F);
    const std::string blocker = room.userAssign.value_or("");
    const InRoomUserData* blockerSeat = SeatOf(room, blocker);
    const std::vector<std::string> hand =
        CardsOfHand(blockerSeat ? blockerSeat->cardInHand.value_or("") : "");
    // The role the block claimed decides the test and the codes, not the code that
    // challenged it.
    const bool safir = room.blockRole == role_number::safir;
    // For example, a 712 block stores `safir`; even if 707 challenges it, the hand is searched for
    // `safir` and the outcome goes out as f13safir or f12safir.
    const bool blockStood = HandHoldsRole(hand, room.blockRole);
    if (blockStood) {
        // The debt is booked before the card choice opens, because MayGiveUpCard refuses a player
        // who is not listed as owing a card.
        VoidCartMustDelete(room, senderId);
        // The proving card is exchanged before the broadcast, so the state sent out already holds
        // the blocker's new hand.
        OneCartShownWeNeedChangeThis(room, blocker, hand, room.blockRole);
        SendGameStateToAllUserInRoom(room, code(safir ? NetMsg_Main::f13safir : NetMsg_Main::f13),
                                     decision::f13F.typeTime);
        OpenDecision(room, decision::f13F, senderId);
    } else {
        VoidCartMustDelete(room, blocker);
        // With the block proven false the demand stands, so the target pays as well as owing a
        // card. A target with one coin pays one; with five he pays two.
        CalculatedCoinForFarmande(room);
        SendGameStateToAllUserInRoom(room, code(safir ? NetMsg_Main::f12safir : NetMsg_Main::f12),
                                     decision::f12F.typeTime);
        OpenDecision(room, decision::f12F, blocker);
    }
    ChatAfterChallenge(request->room, blocker, senderId, room.userLastTurnerId.value_or(""),
                       blockStood);
}

void GameFarmandeActions::GameFunction_f12(const std::string& msgData,
                                           const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::f12F))
        EndFalseDemandBlock(*room);
}

void GameFarmandeActions::GameFunction_f12F(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndFalseDemandBlock(*room);
}

// The coins already moved when the challenge was settled, so only experience is left to book. If
// the demander was himself the challenger, he receives both types, 6 and 10.
void GameFarmandeActions::EndFalseDemandBlock(RoomData& room) {
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kDemandXpType);
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), kRightChallengeXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::f12_5));
}

void GameFarmandeActions::GameFunction_f13(const std::string& msgData,
                                           const std::string& senderId) {
    // A refused choice yields nullptr and changes nothing, leaving the decision open for another
    // answer or its time-out.
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::f13F))
        EndStandingDemandBlock(*room, code(NetMsg_Main::f13_5));
}

void GameFarmandeActions::GameFunction_f13F(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndStandingDemandBlock(*room, code(NetMsg_Main::f13_5));
}

}  // namespace server
