// The cards a bot keeps after its unchallenged exchange claim: deck cards only. With
// two cards in hand it keeps a pair of neighbouring deck entries, with one card any
// entry but the first; its whole hand goes back into the deck.
#pragma once

#include "server/core/layer.h"

#include <cstddef>
#include <string>

#include "engine/random.h"

namespace server {

/// The kept card ids joined by ",": b is drawn from 1 to the deck's length - 1; a hand
/// of two or more keeps the entries at b - 1 and b, a smaller one the entry at b.
/// "" for a deck of fewer than two entries (no draw is made then).
std::string ChooseKeptCards(const std::string& deck, std::size_t handSize, engine::Random& random);

}  // namespace server
