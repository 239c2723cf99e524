// The challenge of a `safir` claim (604). A true claim (605): the challenger gives up a
// card (606), the claimer's shown `safir` goes into the deck for another card and he
// still exchanges (607); the window "s6" ends the turn whatever was answered (608). A
// false claim (609 to the seats): the claimer gives up a card (609 from him, 610).
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/shuffle.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = safir_decisions;

constexpr int kExchangeXpType = 4;
constexpr int kRightChallengeXpType = 10;

/// A bot's exchange after its proven claim: as many cards as its hand holds, drawn at
/// random from the hand and the offered top of the deck.
std::vector<std::string> BotKeepsAfterProof(const std::vector<std::string>& hand,
                                            const std::vector<std::string>& deck,
                                            std::size_t offered, engine::Random& random) {
    std::vector<std::string> pool = hand;
    pool.insert(pool.end(), deck.begin(),
                deck.begin() + static_cast<std::ptrdiff_t>(std::min(offered, deck.size())));
    Shuffle(pool, random);
    pool.resize(hand.size());
    return pool;
}

}  // namespace

void GameSafirActions::GameFunction_s4(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadAnswer(msgData, senderId, decision::s3);
    if (!request)
        return;
    RoomData& room = *request->room;
    room.userChallenger = senderId;
    CloseDecision(room, decision::s3);
    const std::string claimer = TurnSeat(room).id;
    const std::vector<std::string> hand = CardsOfHand(TurnSeat(room).cardInHand.value_or(""));
    // The side proven right says so, and the side proven wrong.
    const bool claimWasTrue = UserhaveSafirOrNot(hand);
    BotChat(request->room, room.userLastTurnerId.value_or(""), claimWasTrue ? 5 : 7,
            kChatAfterOutcome);
    BotChat(request->room, senderId, claimWasTrue ? 7 : 5, kChatAfterOutcome);
    if (claimWasTrue) {
        VoidCartMustDelete(room, senderId);
        OneCartShownWeNeedChangeThis(room, claimer, hand, role_number::safir);
        const std::size_t deckSize = CardsOfHand(room.backCart.value_or("")).size();
        OpenDecision(room, decision::s6, claimer);
        OfferExchange(room, decision::s6c,
                      static_cast<int>(std::min(decision::kDeckCardsOffered, deckSize)));
        OpenDecision(room, decision::s6r, senderId);
        SendGameStateToAllUserInRoom(room, code(NetMsg_Main::s6), decision::s6.typeTime);
        return;
    }
    VoidCartMustDelete(room, claimer);
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::s7), decision::s7.typeTime);
    OpenDecision(room, decision::s7, claimer);
}

void GameSafirActions::GameFunction_s6r(const std::string& msgData, const std::string& senderId) {
    // The turn goes on until the window "s6" closes.
    TakeAnsweredCard(msgData, senderId, decision::s6r);
}

void GameSafirActions::GameFunction_s6c(const std::string& msgData, const std::string& senderId) {
    std::vector<std::string> kept;
    RoomPtr room = ReadKeptCards(msgData, senderId, decision::s6c, kept);
    if (!room)
        return;
    CloseDecision(*room, decision::s6c);
    MakeExchange(*room, kept);
}

void GameSafirActions::GameFunction_s6(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    if (OpenEntry(*room, decision::s6c)) {
        const InRoomUserData& claimer = TurnSeat(*room);
        if (claimer.isCpu == 1) {
            const std::vector<std::string> kept = BotKeepsAfterProof(
                CardsOfHand(claimer.cardInHand.value_or("")),
                CardsOfHand(room->backCart.value_or("")),
                static_cast<std::size_t>(std::max(room->exchangeOffer, 0)), random());
            MakeExchange(*room, kept);
        } else {
            JustShuffleBackCarts(*room);  // a player's hand stays as it was
        }
    }
    if (OpenEntry(*room, decision::s6r))
        RemoveForceOneCart(*room, room->userChallenger.value_or(""));
    IncreaseXpInRoom(*room, room->userLastTurnerId.value_or(""), kExchangeXpType);
    ReadyForNewTurn_LastPM(*room, code(NetMsg_Main::s6_9));
}

void GameSafirActions::GameFunction_s7(const std::string& msgData, const std::string& senderId) {
    if (RoomPtr room = TakeAnsweredCard(msgData, senderId, decision::s7))
        EndFalseSafirClaim(*room);
}

void GameSafirActions::GameFunction_s7F(const ActionData& entry) {
    if (RoomPtr room = TakeDefaultCard(entry))
        EndFalseSafirClaim(*room);
}

void GameSafirActions::EndFalseSafirClaim(RoomData& room) {
    IncreaseXpInRoom(room, room.userChallenger.value_or(""), kRightChallengeXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::s7_5));
}

}  // namespace server
