/*
 * Draws which deck entries a bot keeps; one drawn index serves both hand sizes.
 */
#include "server/core/bots/exchange_choice.h"

#include <vector>

#include "server/core/bots/bot_request.h"
#include "server/core/match/card_roles.h"

namespace server {

std::string ChooseKeptCards(const std::string& deck, std::size_t handSize, engine::Random& random) {
    const std::vector<std::string> cards = CardsOfHand(deck);
    // Two entries are the fewest for which the range from 1 to size - 1 is not empty.
    if (cards.size() < 2)
        return {};
    const auto b =
        static_cast<std::size_t>(DrawBetween(random, 1, static_cast<int>(cards.size()) - 1));
    if (handSize >= 2)
        return cards[b - 1] + "," + cards[b];
    return cards[b];
}

}  // namespace server
