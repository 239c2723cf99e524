// The bot's own turn as a routine: the wait, the check that the turn is still its
// own, the decision.
#include "server/core/bots/ai.h"
#include "server/core/bots/turn_decision.h"

namespace server {
namespace {

constexpr int kTurnWaitFirst = 8, kTurnWaitLast = 9;

/// The new turn the routine was started for is still waiting on the bot.
bool StillItsTurn(const RoomData& room, const std::string& userID) {
    if (room.status != 100 || room.userTurn < 0 ||
        static_cast<std::size_t>(room.userTurn) >= room.inRoomUserDatas.size())
        return false;
    const InRoomUserData& seat = room.inRoomUserDatas[static_cast<std::size_t>(room.userTurn)];
    return seat.id == userID && seat.isDead == SeatStatus::inPlay;
}

}  // namespace

void AI::StartAiTurn(const RoomPtr& room, const std::string& userID) {
    startRoutine(HandleAiTurn(room, userID));
}

engine::Routine AI::HandleAiTurn(RoomPtr room, std::string userID) {
    co_await engine::WaitSeconds{
        static_cast<double>(DrawBetween(random(), kTurnWaitFirst, kTurnWaitLast))};
    if (IsLiveMatch(room) && StillItsTurn(*room, userID)) {
        if (std::optional<BotRequest> request = DecideAiTurn(*room, userID, random()))
            Send(*request);
    }
    // Whatever came of it: the tick may start the next bot's turn.
    room->aiTurnTask = false;
}

}  // namespace server
