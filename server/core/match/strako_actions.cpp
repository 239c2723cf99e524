// `strako`: the turn player pays seven coins and his target gives up a card (800, 801,
// 802), the target the server picks for him (803 and the ten-coin duty), and their
// time-outs. Nobody blocks or challenges it; the seven coins reach the bank with the card.
#include "protocol/message_codes.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/match/target_pickers.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = strako_decisions;

constexpr int kStrakoPrice = 7;
constexpr int kStrakoXpType = 20;

}  // namespace

void GameStrakoActions::GameFunction_strako(const std::string& msgData,
                                            const std::string& senderId) {
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 2, std::nullopt);
    if (!request)
        return;
    RoomData& room = *request->room;
    // The request acts for its sender only; a third field, when given, names him.
    if (request->fields.size() >= 3 && request->fields[2] != senderId)
        return;
    if (!HoldsNewTurn(room, senderId) || TurnSeat(room).coin < kStrakoPrice)
        return;
    const std::string target = request->fields[1];
    VoidCartMustDelete(room, target);
    // The player's own target replaces the one the server picked for him.
    if (const std::optional<ActionData> forced = OpenEntry(room, decision::Fc)) {
        VoidRemoveCartMustDelete(room, forced->targetUserID);
        CloseDecision(room, decision::Fc);
    }
    BeginStrako(room, target);
}

void GameStrakoActions::GameFunction_forceStrako(const std::string& msgData,
                                                 const std::string& senderId) {
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 2, 1);
    if (!request)
        return;
    RoomData& room = *request->room;
    if (!HoldsNewTurn(room, senderId) || TurnSeat(room).coin < kStrakoPrice ||
        OpenEntry(room, decision::Fc))
        return;
    const std::optional<std::string> target =
        GetOneUserNotMeAndDiedUserAndHaveMoreCart(room, senderId, random());
    if (!target)
        return;
    // Nothing is shown yet: the seats see the strako when the window closes.
    VoidCartMustDelete(room, *target);
    OpenDecision(room, decision::Fc, *target);
}

void GameStrakoActions::GameFunction_fc(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    if (TurnSeat(*room).coin < kStrakoPrice) {
        // No strako: the debt of the window ends with it.
        VoidRemoveCartMustDelete(*room, entry.targetUserID);
        return;
    }
    BeginStrako(*room, entry.targetUserID);
}

void GameStrakoActions::GameFunction_ForcedStrakoOnIdle(RoomData& room) {
    const std::string payer = TurnSeat(room).id;
    const std::optional<std::string> target =
        GetOneUserNotMeAndDiedUserAndHaveMoreCart(room, payer, random());
    if (!target) {
        ReadyForNewTurn_LastPM(room, code(NetMsg_Main::newGameState));
        return;
    }
    VoidCartMustDelete(room, *target);
    BeginStrako(room, *target);
}

void GameStrakoActions::BeginStrako(RoomData& room, const std::string& target) {
    ReadyForNewAction(room);
    InRoomUserData& payer = TurnSeat(room);
    room.userLastTurnerId = payer.id;
    payer.coin -= kStrakoPrice;
    room.userAssign = target;
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::strako2), decision::strako.typeTime);
    OpenDecision(room, decision::strako, target);
}

void GameStrakoActions::GameFunction_strako2(const std::string& msgData,
                                             const std::string& senderId) {
    std::optional<GameRequest> request = ReadCardChoice(msgData, senderId, decision::strako);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.coins += kStrakoPrice;
    TakeChosenCard(*request, decision::strako);
    EndStrako(room);
}

void GameStrakoActions::GameFunction_strako2Force(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    room->coins += kStrakoPrice;
    room->userLastTurnerId = TurnSeat(*room).id;
    RemoveForceOneCart(*room, entry.targetUserID);
    EndStrako(*room);
}

void GameStrakoActions::EndStrako(RoomData& room) {
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kStrakoXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::strako_End));
}

}  // namespace server
