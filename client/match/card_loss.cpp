// The card a player owes: the prompt with its automatic answer for a last card, and
// the sending of the chosen card under the code of the loss it answers.
#include "client/match/game_manager.h"

#include <algorithm>

#include "protocol/numbers.h"

namespace match {

using client::TypeOfDelete;

// Answers by itself only when exactly one card is left, as there is nothing to choose then.
// Without a record for the local player there is no hand to read, so it ends at once.
engine::Routine GameManager::checkCartCountInHand_NEWUI() {
    if (!hasMe_)
        co_return;
    // A copy, not a reference: the state may be unpacked again during the wait below, and the card
    // must outlast that.
    const std::vector<std::string> hand = state_.records[static_cast<std::size_t>(me_)].hand;
    Lists().InitDeleteCarts();
    if (hand.size() != 1)
        co_return;  // the player taps a card
    co_await engine::WaitSeconds{4};
    // If the player tapped during the wait, `Operation_` is already `none` and this call sends
    // nothing.
    DoRemoveCartAndSayToServerThisCart(hand[0]);
}

void GameManager::DoRemoveCartAndSayToServerThisCart(const std::string& cardId) {
    // The owed loss is taken out before anything is sent, so a second call finds `none` and cannot
    // answer the same loss twice.
    const TypeOfDelete owed = Operation_;
    Operation_ = TypeOfDelete::none;
    const auto card = protocol::ParseInt32(cardId);
    const auto& hand =
        hasMe_ ? state_.records[static_cast<std::size_t>(me_)].hand : std::vector<std::string>{};
    // The parsed number is what gets sent, but the hand is searched with the text itself, so the
    // id must match its spelling there exactly.
    if (!card || !IsCardId(cardId) || std::find(hand.begin(), hand.end(), cardId) == hand.end()) {
        Operation_ = owed;  // not a card of the own hand: the loss stays owed
        return;
    }
    client::DataSenderToServer& send = sender();
    switch (owed) {
        case TypeOfDelete::c8_1:
            send.c8_1(*card);
            break;
        case TypeOfDelete::c8_2:
            send.c8_2(*card);
            break;
        case TypeOfDelete::b8_1:
            send.b8_1(*card);
            break;
        case TypeOfDelete::b8_2:
            send.b8_2(*card);
            break;
        case TypeOfDelete::a2_accept:
            send.a2_accept(*card);
            break;
        case TypeOfDelete::a5:
            send.a5(*card);
            break;
        case TypeOfDelete::a6_2_A:
            send.a6_2_A(*card);
            break;
        case TypeOfDelete::a6_2_C:
            send.a6_2_C(*card);
            break;
        case TypeOfDelete::a11:
            send.a11(*card);
            break;
        case TypeOfDelete::s6r:
            send.s6r(*card);
            break;
        case TypeOfDelete::s7:
            send.s7(*card);
            break;
        case TypeOfDelete::f7:
            send.f7(*card);
            break;
        case TypeOfDelete::f8:
            send.f8(*card);
            break;
        case TypeOfDelete::f12:
            send.f12(*card);
            break;
        case TypeOfDelete::f13:
            send.f13(*card);
            break;
        case TypeOfDelete::strako2:
            send.strako2(*card);
            break;
        case TypeOfDelete::none:
        case TypeOfDelete::s6c:
            break;
    }
    // The board changes to list 0 only after a card was sent; `none` and `s6c` send nothing here
    // and leave the board as it is.
    if (owed != TypeOfDelete::none && owed != TypeOfDelete::s6c)
        Board().ShowActionList(0);
}

}  // namespace match
