// The `safir` claim (600) and the exchange with the deck that follows it when nobody
// challenges it: the claimer is offered the top of the deck (602 to the seats), keeps
// as many cards as his hand holds (602 from him) or lets the time run out, and the deck
// takes back the rest (603). A bot chooses through the bots; a player's copy of the
// state shows him the deck cards he is offered, and nobody else.
#include <algorithm>

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/rooms/shuffle.h"

namespace server {
namespace {

using protocol::code;
using protocol::NetMsg_Main;
namespace decision = safir_decisions;

constexpr int kExchangeXpType = 4;

/// Takes one `card` out of `cards`; false when it is not there.
bool TakeOne(std::vector<std::string>& cards, const std::string& card) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (found == cards.end())
        return false;
    cards.erase(found);
    return true;
}

}  // namespace

void GameSafirActions::GameFunction_s1New(const std::string& msgData, const std::string& senderId) {
    std::optional<GameRequest> request = ReadTurnRequest(msgData, senderId, 1);
    if (!request)
        return;
    RoomData& room = *request->room;
    ReadyForNewAction(room);
    room.userLastTurnerId = senderId;
    SendGameStateToAllUserInRoom(room, code(NetMsg_Main::s2), decision::s3.typeTime);
    OpenDecision(room, decision::s3, senderId);
    bots->NeedChallengerForOnePersonThatSayIHaveSafirAndWantChangeCart(request->room);
    BotChat(request->room, senderId, 2, kChatAtOnce);
}

void GameSafirActions::GameFunction_s3(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    const InRoomUserData& claimer = TurnSeat(*room);
    const std::string claimerId = claimer.id;
    const bool isBot = claimer.isCpu == 1;
    const std::vector<std::string> deck = CardsOfHand(room->backCart.value_or(""));
    // A bot may take any cards of the deck; a player chooses among the top two.
    const std::size_t offered =
        isBot ? deck.size() : std::min(decision::kDeckCardsOffered, deck.size());
    OfferExchange(*room, decision::s3F, static_cast<int>(offered));
    SendGameStateToAllUserInRoom(*room, code(NetMsg_Main::s3), decision::s3F.typeTime);
    if (isBot && IsLiveMatch(room))
        links.serverRoomManager.bots->StartAiExchange(
            room, claimerId,
            std::vector<std::string>(deck.begin(),
                                     deck.begin() + static_cast<std::ptrdiff_t>(offered)));
}

void GameSafirActions::OfferExchange(RoomData& room, const DecisionKind& kind, int offered) {
    room.exchangeOffer = offered;
    // Opened before the state goes out, so the claimer's copy shows what he is offered.
    OpenDecision(room, kind, TurnSeat(room).id);
}

int GameRulesBase::DeckCardsShownTo(const RoomData& room, const std::string& userId) const {
    for (const DecisionKind* exchange : {&decision::s3F, &decision::s6c}) {
        const std::optional<ActionData> open = OpenEntry(room, *exchange);
        if (open && open->targetUserID == userId)
            return room.exchangeOffer;
    }
    return 0;
}

void GameSafirActions::GameFunction_s3_SetCarts(const std::string& msgData,
                                                const std::string& senderId) {
    std::vector<std::string> kept;
    RoomPtr room = ReadKeptCards(msgData, senderId, decision::s3F, kept);
    if (!room)
        return;
    CloseDecision(*room, decision::s3F);
    MakeExchange(*room, kept);
    EndExchange(*room);
}

void GameSafirActions::GameFunction_s3_F(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (!room)
        return;
    JustShuffleBackCarts(*room);  // the hand stays as it was
    EndExchange(*room);
}

void GameSafirActions::EndExchange(RoomData& room) {
    // A bot's own exchange earns nothing.
    if (TurnSeat(room).isCpu != 1)
        IncreaseXpInRoom(room, room.userLastTurnerId.value_or(""), kExchangeXpType);
    ReadyForNewTurn_LastPM(room, code(NetMsg_Main::s3End));
}

RoomPtr GameSafirActions::ReadKeptCards(const std::string& msgData, const std::string& senderId,
                                        const DecisionKind& kind,
                                        std::vector<std::string>& kept) const {
    const std::size_t split = msgData.find(';');
    if (split == std::string::npos)
        return nullptr;
    std::optional<GameRequest> request =
        ReadGameRequest(msgData.substr(0, split), senderId, 1, std::nullopt);
    if (!request || request->fields.size() != 1 || !AnswerableDecision(*request, kind))
        return nullptr;
    const RoomData& room = *request->room;
    const std::vector<std::string> hand =
        CardsOfHand(TurnSeat(*request->room).cardInHand.value_or(""));
    const std::vector<std::string> deck = CardsOfHand(room.backCart.value_or(""));
    const auto offered =
        std::min(static_cast<std::size_t>(std::max(room.exchangeOffer, 0)), deck.size());
    std::vector<std::string> pool = hand;
    pool.insert(pool.end(), deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(offered));
    // Each kept card uses up one card of the pool, so none is kept twice or made up.
    std::vector<std::string> choice = protocol::SplitFields(msgData.substr(split + 1), ',');
    if (choice.size() != hand.size())
        return nullptr;
    for (const std::string& card : choice)
        if (!TakeOne(pool, card))
            return nullptr;
    kept = std::move(choice);
    return request->room;
}

void GameSafirActions::MakeExchange(RoomData& room, const std::vector<std::string>& kept) {
    HandhelBackcarts(kept, room);
    TurnSeat(room).cardInHand = HandText(kept);
}

void GameSafirActions::HandhelBackcarts(const std::vector<std::string>& cartSelectedArray,
                                        RoomData& roomData) {
    std::vector<std::string> deck = CardsOfHand(roomData.backCart.value_or(""));
    std::vector<std::string> hand = CardsOfHand(TurnSeat(roomData).cardInHand.value_or(""));
    for (const std::string& card : cartSelectedArray)
        if (!TakeOne(deck, card))
            TakeOne(hand, card);
    // The deck cards not kept, then the hand cards not kept, in random order.
    deck.insert(deck.end(), hand.begin(), hand.end());
    Shuffle(deck, random());
    roomData.backCart = HandText(deck);
}

void GameSafirActions::JustShuffleBackCarts(RoomData& room) {
    std::vector<std::string> deck = CardsOfHand(room.backCart.value_or(""));
    Shuffle(deck, random());
    room.backCart = HandText(deck);
}

bool GameSafirActions::UserhaveSafirOrNot(const std::vector<std::string>& userCarts) {
    return HandHoldsRole(userCarts, role_number::safir);
}

}  // namespace server
