// The marker that stands in a game text for a card its recipient may not see.
//
// Every copy of the packed game state and of the deal text is made for one seat:
// its own hand is in clear, every other hand and the deck show this marker once per
// card, so the number of cards stays readable. It is no card id (those are 0 to 14),
// so a client that draws a card face for it draws the card's back instead.
#pragma once

#include <string_view>

namespace protocol {

inline constexpr std::string_view kHiddenCardId = "-1";

}  // namespace protocol
