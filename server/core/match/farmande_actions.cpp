// The `farmande` demand: the turn player takes up to two coins from his target (700);
// the target pays (703) or lets the time run out, blocks (704, 712: see
// farmande_block.cpp), or any other seat challenges the demand (714) and the side
// proven wrong gives up a card (708, 710).
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = farmande_decisions;

constexpr int kDemandXpType = 6;
constexpr int kRightChallengeXpType = 10;
constexpr int kDemandedCoins = 2;

}  // namespace

void GameFarmandeActions::GameFunction_f1New(const std::string& msgData,
                                             const std::string& senderId) {
    std::optional<GameRequest> request = ReadTurnRequest(msgData, senderId, 2);
    // A demand on oneself would pay the demander his own coins, and a seat out of play
    // or not in the room has no coins in the match to give.
    if (!request || !MayBeTargeted(*request->room, request->fields[1], senderId))
        return;
    RoomData& room = *request->room;
    ReadyForNewAction(room);
    room.blockRole = 0;
    room.userLastTurnerId = senderId;
    room.userAssign = request->fields[1];
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::f2), decision::f1.typeTime);
    OpenDecision(room, decision::f1, senderId);
    bots->StartFunctionWhenOnePersonThatSayIHaveFarmandeAndWantForcedMoney(request->room);
    BotChat(request->room, senderId, 2, kChatAtOnce);
}

void GameFarmandeActions::CalculatedCoinForFarmande(RoomData& room) {
    InRoomUserData* target = SeatOf(room, room.userAssign.value_or(""));
    if (target == nullptr)
        return;
    // What the target holds when the demand is paid, never more than two.
    const int paid = std::clamp(target->coin, 0, kDemandedCoins);
    target->coin -= paid;
    TurnSeat(room).coin += paid;
}

void GameFarmandeActions::GameFunction_f3A(const std::string& msgData,
                                           const std::string& senderId) {
    // The data is the room id alone: the target of the open demand pays it.
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 1, std::nullopt);
    if (!request || !OpenEntry(*request->room, decision::f1) ||
        request->room->userAssign.value_or("") != senderId)
        return;
    PayDemand(*request->room);
}

void GameFarmandeActions::GameFunction_f1F(const ActionData& entry) {
    if (RoomPtr room = RoomOfTimeout(entry))
        PayDemand(*room);
}

void GameFarmandeActions::PayDemand(RoomData& room) {
    CloseDecision(room, decision::f1);
    CalculatedCoinForFarmande(room);
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kDemandXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::f2f));
}

void GameFarmandeActions::GameFunction_f11(const std::string& msgData,
                                           const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::f1);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.userChallenger = senderId;
    CloseDecision(room, decision::f1);
    const std::string demander = TurnSeat(room).id;
    const std::vector<std::string> hand = CardsOfHand(TurnSeat(room).cardInHand.value_or(""));
    const bool demandStood = HandHoldsRole(hand, role_number::farmande);
    if (demandStood) {
        VoidCartMustDelete(room, senderId);
        OneCartShownWeNeedChangeThis(room, demander, hand, role_number::farmande);
        CalculatedCoinForFarmande(room);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::f8), decision::f8F.typeTime);
        OpenDecision(room, decision::f8F, senderId);
    } else {
        const std::string claimer = room.userLastTurnerId.value_or("");
        VoidCartMustDelete(room, claimer);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::f7), decision::f7F.typeTime);
        OpenDecision(room, decision::f7F, claimer);
    }
    ChatAfterChallenge(request->room, demander, senderId, room.userAssign.value_or(""),
                       demandStood);
}

void GameFarmandeActions::GameFunction_f7(const std::string& msgData, const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::f7F))
        EndFalseDemand(*room);
}

void GameFarmandeActions::GameFunction_f7F(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndFalseDemand(*room);
}

void GameFarmandeActions::EndFalseDemand(RoomData& room) {
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), kRightChallengeXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::f7_5));
}

void GameFarmandeActions::GameFunction_f8(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadCardChoice(msgData, senderId, decision::f8F);
    if (!request)
        return;
    TakeChosenCard(*request, decision::f8F);
    RoomData& room = *request->room;
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kDemandXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::f8_5));
}

void GameFarmandeActions::GameFunction_f8F(const ActionData& entry) {
    // A challenger who lets the time run out earns the demander nothing.
    if (RoomPtr room = TakeDefaultCard(entry))
        ReadyForNewTurn_LastPM(*room, code(NetMsg_Main::f8_5));
}

}  // namespace server
