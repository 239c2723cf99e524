// Card debts, the loss of a chosen card or of one by default, the loss of a whole
// hand, the exchange of a proven card, and elimination with its bookkeeping.
#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/shuffle.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

/// Consumes one debt of `userID`; false when he owes none.
bool ConsumeDebt(RoomData& room, const std::string& userID) {
    if (!room.canRemoveCart)
        return false;
    auto& debts = *room.canRemoveCart;
    const auto found = std::find(debts.begin(), debts.end(), userID);
    if (found == debts.end())
        return false;
    debts.erase(found);
    return true;
}

void TurnFaceUp(RoomData& room, const std::string& cardId) {
    room.faceCart = room.faceCart ? *room.faceCart + "," + cardId : cardId;
}

}  // namespace

void GameRulesBase::VoidCartMustDelete(RoomData& room, const std::string& NewUserID) {
    if (!room.canRemoveCart)
        room.canRemoveCart.emplace();
    room.canRemoveCart->push_back(NewUserID);
}

void GameRulesBase::VoidRemoveCartMustDelete(RoomData& room, const std::string& userID) {
    ConsumeDebt(room, userID);
}

void GameRulesBase::RemoveOneCart(RoomData& room, const std::string& userID,
                                  const std::string& cartID) {
    InRoomUserData* seat = SeatOf(room, userID);
    if (seat == nullptr)
        return;
    std::vector<std::string> hand = CardsOfHand(seat->cardInHand.value_or(""));
    const auto card = std::find(hand.begin(), hand.end(), cartID);
    // A card the player does not hold is no answer: his debt stays.
    if (card == hand.end() || !ConsumeDebt(room, userID))
        return;
    hand.erase(card);
    seat->cardInHand = HandText(hand);
    TurnFaceUp(room, cartID);
    if (hand.empty())
        AlertUserDie(room, userID);
}

void GameRulesBase::RemoveForceOneCart(RoomData& room, const std::string& actionDataTargetUserID) {
    InRoomUserData* seat = SeatOf(room, actionDataTargetUserID);
    if (seat == nullptr || !ConsumeDebt(room, actionDataTargetUserID))
        return;
    std::vector<std::string> hand = CardsOfHand(seat->cardInHand.value_or(""));
    if (hand.empty())
        return;  // nothing left to lose; the next turn marks the seat out
    // Of two cards a `bozorgzade` first card is kept; otherwise the first goes.
    const bool keepFirst = hand.size() > 1 && RoleNumberOfCard(hand[0]) == role_number::bozorgzade;
    const std::size_t lost = keepFirst ? 1 : 0;
    const std::string lostCard = hand[lost];
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(lost));
    seat->cardInHand = HandText(hand);
    TurnFaceUp(room, lostCard);
    if (hand.empty())
        AlertUserDie(room, actionDataTargetUserID);
}

void GameRulesBase::UserMustDie(RoomData& room, const std::string& userID) {
    InRoomUserData* seat = SeatOf(room, userID);
    if (seat == nullptr)
        return;
    for (const std::string& card : CardsOfHand(seat->cardInHand.value_or("")))
        RemoveOneCart(room, userID, card);
}

void GameRulesBase::OneCartShownWeNeedChangeThis(RoomData& room, const std::string& userID,
                                                 std::vector<std::string> userCarts, int typeCart) {
    InRoomUserData* seat = SeatOf(room, userID);
    std::vector<std::string> deck = CardsOfHand(room.backCart.value_or(""));
    if (seat == nullptr || deck.empty())
        return;
    const auto shown =
        std::find_if(userCarts.rbegin(), userCarts.rend(),
                     [&](const std::string& c) { return RoleNumberOfCard(c) == typeCart; });
    if (shown == userCarts.rend())
        return;
    const std::string formerTop = deck.front();
    deck.front() = *shown;
    Shuffle(deck, random());
    room.backCart = HandText(deck);
    *shown = formerTop;
    seat->cardInHand = HandText(userCarts);
}

void GameRulesBase::AlertUserDie(RoomData& room, const std::string& id) {
    const auto inPlay = std::count_if(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                                      [](const InRoomUserData& s) { return !isDeadUser(s); });
    InRoomUserData* seat = SeatOf(room, id);
    // Only a seat still in play goes out, so no place is booked twice.
    if (seat == nullptr || isDeadUser(*seat))
        return;
    seat->isDead = SeatStatus::out;
    // A storage failure must not leave the match half-changed: the seat stays out and
    // the match goes on; the failure is logged.
    try {
        links.db.BookSeatOut(room, *seat, inPlay == 2);
    } catch (const std::exception& failure) {
        engine::logLine("rewards of " + id + " in room " + room.id +
                        " not booked: " + failure.what());
    }
}

void GameRulesBase::CheckAgianUserDeath(RoomData& room) {
    for (InRoomUserData& seat : room.inRoomUserDatas) {
        if (seat.isDead == SeatStatus::inPlay && CardsOfHand(seat.cardInHand.value_or("")).empty())
            seat.isDead = SeatStatus::out;
    }
}

}  // namespace server
