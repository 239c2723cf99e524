// The `bozorgzade` claim of three coins (400), its challenge (403) and the loser's
// card (407, 408), and their time-outs.
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = coin_decisions;

}  // namespace

// Only opens the claim: no coin moves until GameFunction_b3 pays an unchallenged claim or
// GameFunction_b4 proves a challenged one. With fewer than 3 coins in the bank no room comes back
// and nothing has started.
void GameBozorgzadeActions::GameFunction_b1(const std::string& msgData,
                                            const std::string& senderId) {
    RoomPtr room = OpenTakeFromBank(msgData, senderId, 3, decision::b3, code(NetMsg_Main::b2));
    if (!room)
        return;
    bots->NeedChallengerForOnePersonThatSayIHaveBozorgzade(room);
    BotChat(room, senderId, 2, kChatAtOnce);
}

// Ends a claim that nobody challenged in time. The first 3 is the coins paid, the second the
// experience type.
void GameBozorgzadeActions::GameFunction_b3(const ActionData& entry) {
    PayTakeFromBank(entry, 3, 3, code(NetMsg_Main::b3));
}

// Settles a challenge by looking at the turn player's real hand. The side proven wrong owes one
// card, and the turn stays open until that card is chosen or taken by default.
void GameBozorgzadeActions::GameFunction_b4(const std::string& msgData,
                                            const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::b3);
    if (!request)
        return;
    RoomData& room = *request->room;
    CloseDecision(room, decision::b3);
    room.userChallenger = senderId;
    const std::string claimer = TurnSeat(room).id;
    // This copy serves both the proof and the exchange, so the card swapped away below comes from
    // the same hand that was tested.
    const std::vector<std::string> hand = CardsOfHand(TurnSeat(room).cardInHand.value_or(""));
    const std::string turner = room.userLastTurnerId.value_or("");
    const bool claimWasTrue = HandHoldsRole(hand, role_number::bozorgzade);
    BotChat(request->room, claimWasTrue ? turner : senderId, 5, kChatAfterOutcome);
    BotChat(request->room, claimWasTrue ? senderId : turner, 7, kChatAfterOutcome);
    if (claimWasTrue) {
        // The debt has to be booked before the card is asked for, because RemoveOneCart and
        // RemoveForceOneCart take nothing from a player who owes none.
        VoidCartMustDelete(room, senderId);
        PayFromBank(room, TurnSeat(room), 3);
        // The claimer has revealed this card, so it is shuffled into the deck and he draws the
        // former top card. His hand keeps its size.
        OneCartShownWeNeedChangeThis(room, claimer, hand, role_number::bozorgzade);
        OpenDecision(room, decision::b7, senderId);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::b7), decision::b7.typeTime);
    } else {
        // A false claim earns no coins, so this branch only books the claimer's debt.
        VoidCartMustDelete(room, claimer);
        OpenDecision(room, decision::b6, claimer);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::b6), decision::b6.typeTime);
    }
    BotChat(request->room, senderId, 3, kChatAtOnce);
    BotChat(request->room, turner, 2, kChatAtOnce);
}

// Same ending as GameFunction_b8_1, with the lost card picked by default instead of by the
// claimer.
void GameBozorgzadeActions::GameFunction_b6Force(const ActionData& entry) {
    RoomPtr room = TakeDefaultCard(entry);
    if (!room)
        return;
    IncreaseXpInRoom(*room, room->userChallenger.value_or(""), 10);
    ReadyForNewTurn_LastPM(*room, code(NetMsg_Main::b8_1));
}

// Same ending as GameFunction_b8_2. The 3 coins were already paid in GameFunction_b4, so only
// experience is left to give.
void GameBozorgzadeActions::GameFunction_b7Force(const ActionData& entry) {
    RoomPtr room = TakeDefaultCard(entry);
    if (!room)
        return;
    IncreaseXpInRoom(*room, room->userLastTurnerId.value_or(""), 3);
    ReadyForNewTurn_LastPM(*room, code(NetMsg_Main::b8_2));
}

void GameBozorgzadeActions::GameFunction_b8(const std::string& msgData, const std::string& senderId,
                                            std::string_view step) {
    // The step selects which decision must be open for the answer to count. Any text other than
    // "8.1" is treated as an answer to b7.
    const bool falseClaimerPays = step == "8.1";
    const DecisionKind& kind = falseClaimerPays ? decision::b6 : decision::b7;
    std::optional<GameRequest> request = ReadCardChoice(msgData, senderId, kind);
    if (!request)
        return;
    TakeChosenCard(*request, kind);
    if (falseClaimerPays)
        GameFunction_b8_1(*request->room);
    else
        GameFunction_b8_2(*request->room);
}

void GameBozorgzadeActions::GameFunction_b8_1(RoomData& room) {
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), 10);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::b8_1));
}

void GameBozorgzadeActions::GameFunction_b8_2(RoomData& room) {
    IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), 3);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::b8_2));
}

}  // namespace server
