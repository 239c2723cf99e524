/*
 * Converts card id texts to role numbers, and hand texts to lists and back. Callers split a hand,
 * test or edit the list, then join it again to store it.
 */
#include "server/core/match/card_roles.h"

#include <algorithm>

#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace server {

namespace {
constexpr int kLastCardId = 14;
constexpr int kCardsPerRole = 3;
}  // namespace

int RoleNumberOfCard(const std::string& cardId) {
    const std::optional<std::int32_t> id = protocol::ParseInt32(cardId);
    if (!id || *id < 0 || *id > kLastCardId)
        return 0;
    // Card 5 gives 5 / 3 + 1 = 2, and card 14 gives 5.
    return *id / kCardsPerRole + 1;
}

bool HandHoldsRole(const std::vector<std::string>& hand, int role) {
    return std::any_of(hand.begin(), hand.end(),
                       [&](const std::string& card) { return RoleNumberOfCard(card) == role; });
}

std::vector<std::string> CardsOfHand(const std::string& hand) {
    std::vector<std::string> cards;
    // Empty pieces are dropped, so "" gives no cards and an empty hand() test works.
    for (std::string& card : protocol::SplitFields(hand, ','))
        if (!card.empty())
            cards.push_back(std::move(card));
    return cards;
}

std::string HandText(const std::vector<std::string>& cards) {
    return protocol::JoinFields(cards);
}

}  // namespace server
