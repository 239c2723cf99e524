// The `shahdokht` block of a `killer` claim (513), the claimer's acceptance (515), its
// challenge (516) and the wrong challenger's card (517), and their time-outs.
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = killer_decisions;

constexpr int kBlockStoodXpType = 11;

}  // namespace

// Moves the match from the claim window a2 to the block window a9. The blocker's hand is not
// looked at here: whether he holds the role is tested only if someone challenges, in
// GameFunction_a10.
void GameShahdokhtBlock::GameFunction_a7(const std::string& msgData, const std::string& senderId) {
    // The data is the room id alone: the block is the target's, and only he may make it.
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 1, std::nullopt);
    if (!request)
        return;
    RoomData& room = *request->room;
    // The a2 entry names the claim's target, so one test refuses both a seat that was not claimed
    // against and a block sent while no claim is open.
    const std::optional<ActionData> claim = OpenEntry(room, decision::a2);
    if (!claim || claim->targetUserID != senderId)
        return;
    CloseDecision(room, decision::a2);
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a8), decision::a9.typeTime);
    // The entry carries the blocker's id, not the id of a seat that is to answer.
    OpenDecision(room, decision::a9, senderId);
    bots->NeedChallengerForSHahdokhtAfterOnePersonSayIHAveKiller(request->room);
    BotChat(request->room, senderId, 2, kChatAfterBlock);
}

void GameShahdokhtBlock::GameFunction_a9(const std::string& msgData, const std::string& senderId) {
    // The data is the room id alone: the claimer accepts the open block.
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 1, std::nullopt);
    if (!request)
        return;
    RoomData& room = *request->room;
    // The claimer is found through userLastTurnerId, because the a9 entry names the blocker.
    if (!OpenEntry(room, decision::a9) || room.userLastTurnerId.value_or("") != senderId)
        return;
    EndStandingBlock(room, code(NetMsg_Main::a9));
}

// Silence counts as acceptance: the time-out ends the turn with the same code and xp as the
// claimer's own 515.
void GameShahdokhtBlock::GameFunction_a9Force(const ActionData& entry) {
    if (RoomPtr room = RoomOfTimeout(entry))
        EndStandingBlock(*room, code(NetMsg_Main::a9));
}

// Common end of a block that holds, whether accepted, timed out or wrongly challenged; only op
// differs between these paths. The xp goes to userAssign, so that field must still name the
// blocker here.
void GameShahdokhtBlock::EndStandingBlock(RoomData& room, int op) {
    IncreaseXpInRoom(room, room.userAssign.value_or(""), kBlockStoodXpType);
    ReadyForNewTurn_LastPM(room, op);
}

void GameShahdokhtBlock::GameFunction_a10(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::a9);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.userChallenger = senderId;
    CloseDecision(room, decision::a9);
    const std::string blocker = room.userAssign.value_or("");
    const InRoomUserData* blockerSeat = SeatOf(room, blocker);
    // Copied before any card moves: the verdict and the replacement of the shown card both work on
    // the hand as it stood at the challenge.
    const std::vector<std::string> hand =
        CardsOfHand(blockerSeat ? blockerSeat->cardInHand.value_or("") : "");
    const bool blockWasTrue = HandHoldsRole(hand, role_number::shahdokht);
    ChatAfterBlockChallenge(request->room, room.userLastTurnerId.value_or(""), senderId, blocker,
                            blockWasTrue, 2);
    // The turn does not end in this branch. It waits for the challenger's card, and
    // GameFunction_a11 or GameFunction_a11F then closes it through EndStandingBlock.
    if (blockWasTrue) {
        VoidCartMustDelete(room, senderId);
        OneCartShownWeNeedChangeThis(room, blocker, hand, role_number::shahdokht);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::a11), decision::a11.typeTime);
        OpenDecision(room, decision::a11, senderId);
        return;
    }
    // 5 and 10 are xp types like kBlockStoodXpType, not amounts. If the claimer is himself the
    // challenger, both calls go to his seat.
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), 5);
    IncreaseXpInRoom(room, senderId, 10);
    LoseWholeHand(room, blocker, code(NetMsg_Main::a12));
}

void GameShahdokhtBlock::GameFunction_a11(const std::string& msgData, const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::a11))
        EndStandingBlock(*room, code(NetMsg_Main::a11_e));
}

void GameShahdokhtBlock::GameFunction_a11F(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndStandingBlock(*room, code(NetMsg_Main::a11_e));
}

}  // namespace server
