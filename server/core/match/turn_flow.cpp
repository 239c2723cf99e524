// How an action begins and how the turn passes on, the idle-turn rule and the match
// experience of each outcome.
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"

namespace server {
namespace {

constexpr int kNewTurn = 100;
constexpr int kActionUnderWay = 1;

struct XpRow {
    int type;
    int xp;
};
// Types 7 to 9 and every type not listed earn nothing.
constexpr XpRow kXpTable[] = {
    {1, 1},    // one coin taken
    {2, 2},    // two coins received
    {3, 3},    // three coins of a `bozorgzade` claim
    {4, 2},    // a `safir` exchange
    {5, 3},    // a `killer` claim
    {6, 2},    // a `farmande` claim
    {10, 5},   // a right challenge
    {11, 6},   // a block or answer that stood
    {20, 20},  // a `strako`
};

}  // namespace

void GameRulesBase::ReadyForNewAction(RoomData& room) {
    room.played = true;
    room.status = kActionUnderWay;
    room.userAssign = "0";
    room.userChallenger = "0";
    room.userLastTurnerId = "0";
}

void GameRulesBase::ReadyForNewTurn_LastPM(RoomData& room, int op) {
    room.played = false;
    room.status = kNewTurn;
    CheckAgianUserDeath(room);
    ChangeTurn(room);
    links.serverRoomManager.DestroyActionsRoom(room);
    // A debt nobody paid in the turn it belonged to must not let a card go later.
    room.canRemoveCart.reset();
    SendGameStateToAllUserInRoom(room, op, 0);
}

void GameRulesBase::ChangeTurn(RoomData& room) {
    room.status = kNewTurn;
    const auto seats = static_cast<int>(room.inRoomUserDatas.size());
    if (seats == 0)
        return;
    // Each seat is visited at most once; with nobody in play the turn stays where it is.
    int next = room.userTurn;
    for (int step = 0; step < seats; ++step) {
        next = (next + 1) % seats;
        if (!isDeadUser(room.inRoomUserDatas[static_cast<std::size_t>(next)])) {
            room.userTurn = next;
            return;
        }
    }
}

bool GameRulesBase::isDeadUser(const InRoomUserData& seat) {
    return seat.isDead != SeatStatus::inPlay;
}

void HandleGameFunction::GameFunction_ForceChangeTurn(const RoomPtr& room) {
    if (!IsLiveMatch(room))
        return;
    const auto& actions = links.serverRoomManager.actions;
    // An open decision has its own time-out.
    if (std::any_of(actions.begin(), actions.end(),
                    [&](const ActionData& entry) { return entry.roomID == room->id; }))
        return;
    if (room->played) {
        ReadyForNewTurn_LastPM(*room, protocol::code(protocol::NetMsg_Main::newGameState));
        return;
    }
    if (room->userTurn < 0 ||
        static_cast<std::size_t>(room->userTurn) >= room->inRoomUserDatas.size())
        return;
    const InRoomUserData& turnSeat =
        room->inRoomUserDatas[static_cast<std::size_t>(room->userTurn)];
    if (turnSeat.coin >= kStrakoDutyCoins) {
        GameFunction_ForcedStrakoOnIdle(*room);
        return;
    }
    const std::string turnId = turnSeat.id;
    GameFunction_coin1New(room->id + "," + turnId, turnId);
}

int GameRulesBase::XpOfType(int type) {
    for (const XpRow& row : kXpTable)
        if (row.type == type)
            return row.xp;
    return 0;
}

void GameRulesBase::IncreaseXpInRoom(RoomData& room, const std::string& userID, int type) {
    if (InRoomUserData* seat = SeatOf(room, userID))
        seat->xp += XpOfType(type);
}

InRoomUserData& GameRulesBase::TurnSeat(RoomData& room) {
    return room.inRoomUserDatas.at(static_cast<std::size_t>(room.userTurn));
}

void GameRulesBase::PayFromBank(RoomData& room, InRoomUserData& seat, int amount) {
    const int paid = std::min(amount, std::max(room.coins, 0));
    seat.coin += paid;
    room.coins -= paid;
}

}  // namespace server
