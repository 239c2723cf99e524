// The coin actions: one coin (300), two coins (301) with the `bozorgzade` block (304),
// its challenge (306) and the loser's card (310, 311), and their time-outs.
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = coin_decisions;

}  // namespace

// Opens no decision, so nobody can block or challenge it: the action begins and the turn passes
// within this one call.
void GameCoinActions::GameFunction_coin1New(const std::string& msgData,
                                            const std::string& senderId) {
    std::optional<GameRequest> request = ReadTurnRequest(msgData, senderId);
    if (!request)
        return;
    RoomData& room = *request->room;
    ReadyForNewAction(room);
    // An empty bank gives neither coin nor experience, yet the turn still passes.
    if (room.coins >= 1) {
        InRoomUserData& seat = TurnSeat(room);
        PayFromBank(room, seat, 1);
        room.userLastTurnerId = seat.id;
        IncreaseXpInRoom(room, seat.id, 1);
    }
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::coin1));
}

// Announces the take and leaves it open to a block. The 2 coins are paid later, by GameFunction_c3
// if nobody blocks or by GameFunction_c6 if the block proves false.
void GameCoinActions::GameFunction_coin2(const std::string& msgData, const std::string& senderId) {
    if (RoomPtr room = OpenTakeFromBank(msgData, senderId, 2, decision::c3, code(NetMsg_Main::c2)))
        bots->CrossPlayMaybeOnGet2Coin(room);
}

void GameCoinActions::GameFunction_c3(const ActionData& entry) {
    PayTakeFromBank(entry, 2, 2, code(NetMsg_Main::c3));
}

// Records the blocker in userAssign, which the later steps read to find whose hand to test, who
// earns the experience and which ending applies.
void GameCoinActions::GameFunction_c4(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::c3);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.userAssign = senderId;
    CloseDecision(room, decision::c3);
    // The state carries the typeTime of c9, since the window now starting is the one for
    // challenging the block.
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::c5), decision::c9.typeTime);
    OpenDecision(room, decision::c9, senderId);
    bots->ChallengeOn2CoinWhenOnePersonSayIHaveBozorgzade(request->room);
}

// An unchallenged block stands: the turn player gets no coins, the blocker earns experience and
// the turn passes.
void GameCoinActions::GameFunction_c9(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    IncreaseXpInRoom(*room, room->userAssign.value_or(""), 11);
    ReadyForNewTurn_LastPM(*room, code(NetMsg_Main::c9));
}

// Judges the block by the blocker's hand. The challenger may be the turn player himself or a third
// seat, because c9 waits on the blocker and accepts other seats.
void GameCoinActions::GameFunction_c6(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::c9);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.userChallenger = senderId;
    CloseDecision(room, decision::c9);
    const std::string blocker = room.userAssign.value_or("");
    const InRoomUserData* blockerSeat = SeatOf(room, blocker);
    // A blocker whose seat is not found counts as holding no cards, so his block is judged false.
    const std::vector<std::string> hand =
        CardsOfHand(blockerSeat ? blockerSeat->cardInHand.value_or("") : "");
    const std::string turner = TurnSeat(room).id;
    room.userLastTurnerId = turner;
    const bool blockWasTrue = HandHoldsRole(hand, role_number::bozorgzade);
    // A true block cancels the take, so no coins are paid here. The challenger owes a card, and
    // the blocker's shown card is exchanged through the deck.
    if (blockWasTrue) {
        VoidCartMustDelete(room, senderId);
        OpenDecision(room, decision::c8, senderId);
        OneCartShownWeNeedChangeThis(room, blocker, hand, role_number::bozorgzade);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::c7), decision::c8.typeTime);
    } else {
        VoidCartMustDelete(room, blocker);
        OpenDecision(room, decision::c8, blocker);
        // The take stands once the block is false, so it is paid now, before the blocker's card is
        // settled. GameFunction_c8_2 therefore gives only experience.
        PayFromBank(room, TurnSeat(room), 2);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::c7_5), decision::c8.typeTime);
    }
    ChatAfterBlockChallenge(request->room, turner, senderId, blocker, blockWasTrue, 5);
}

void GameCoinActions::GameFunction_c8(const std::string& msgData, const std::string& senderId,
                                      std::string_view /*step*/) {
    ActionData open;
    // Keeps the waiting entry in a local, because its target is still needed to choose the ending
    // after the card has been taken.
    std::optional<GameRequest> request = ReadCardChoice(msgData, senderId, decision::c8, &open);
    if (!request)
        return;
    RoomData& room = *request->room;
    TakeChosenCard(*request, decision::c8);
    // Whom the loss waited on decides the ending, whichever of 310 and 311 arrived.
    if (open.targetUserID == room.userAssign.value_or(""))
        GameFunction_c8_2(room);
    else
        GameFunction_c8_1(room);
}

// Ending for a true block: the blocker earns the same experience type, 11, as when nobody
// challenges him.
void GameCoinActions::GameFunction_c8_1(RoomData& room) {
    IncreaseXpInRoom(room, room.userAssign.value_or(""), 11);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::c8_1));
}

// Ending for a false block: the turn player earns type 2, as for an unblocked take, and the
// challenger type 10. A turn player who challenged the block himself receives both.
void GameCoinActions::GameFunction_c8_2(RoomData& room) {
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), 2);
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), 10);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::c8_2));
}

// The loser did not choose in time, so a default card goes. The entry's target tells the endings
// apart: the blocker as target means his block was false.
void GameCoinActions::GameFunction_c8Forced(const ActionData& entry) {
    RoomPtr room = TakeDefaultCard(entry);
    if (!room)
        return;
    if (entry.targetUserID == room->userAssign.value_or(""))
        GameFunction_c8_2(*room);
    else
        GameFunction_c8_1(*room);
}

// Shared start of the two-coin take and the three-coin claim. A null result means nothing was
// changed or broadcast, for example a claim of 3 from a bank of 2.
RoomPtr GameCoinActions::OpenTakeFromBank(const std::string& msgData, const std::string& senderId,
                                          int coins, const DecisionKind& kind, int op) {
    std::optional<GameRequest> request = ReadTurnRequest(msgData, senderId);
    // A bank that cannot pay the take refuses it before it begins, so the turn player
    // may still choose another action.
    if (!request || request->room->coins < coins)
        return nullptr;
    RoomData& room = *request->room;
    ReadyForNewAction(room);
    room.userLastTurnerId = senderId;
    // The decision waits on the sender himself, and both kinds passed here are answered by other
    // seats, so he cannot answer his own take.
    OpenDecision(room, kind, senderId);
    SendGameStateToAllUserInRoom(room, op, kind.typeTime);
    return request->room;
}

// Paying at expiry rather than at the start means a successful block or challenge has no coins to
// take back. Coins and xpType are separate values, although both callers pass equal numbers.
void GameCoinActions::PayTakeFromBank(const ActionData& entry, int coins, int xpType, int op) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    PayFromBank(*room, TurnSeat(*room), coins);
    IncreaseXpInRoom(*room, room->userLastTurnerId.value_or(""), xpType);
    ReadyForNewTurn_LastPM(*room, op);
}

}  // namespace server
