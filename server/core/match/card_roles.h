// Card ids and the roles they show: ids 0 to 14, three per role, role = id / 3 in the
// order bozorgzade, killer, farmande, safir, shahdokht. A proven claim names its role
// by number, 1 to 5 in the same order.
#pragma once

#include "server/core/layer.h"

#include <string>
#include <vector>

namespace server {

/// The role number (1 to 5) of a card id's text; 0 for a text that is no card id.
int RoleNumberOfCard(const std::string& cardId);

/// True when one card of `hand` belongs to role number `role`.
bool HandHoldsRole(const std::vector<std::string>& hand, int role);

namespace role_number {
inline constexpr int bozorgzade = 1;
inline constexpr int killer = 2;
inline constexpr int farmande = 3;
inline constexpr int safir = 4;
inline constexpr int shahdokht = 5;
}  // namespace role_number

/// The cards of a hand text ("a,b", "a" or ""), in hand order.
std::vector<std::string> CardsOfHand(const std::string& hand);
/// The hand text of these cards.
std::string HandText(const std::vector<std::string>& cards);

}  // namespace server
