// The shuffle of a deck: the deal's fifteen card ids, and the card lists that the
// rules of a match reshuffle.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace server {

/// Fisher–Yates over the seeded source: position i (from the last down to the second)
/// swaps with a position drawn uniformly from 0 to i. Every order of the items is
/// equally likely, which the "swap each position with any position" form is not.
template <class T>
void Shuffle(std::vector<T>& items, engine::Random& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto drawn = random.range(0, static_cast<std::int64_t>(i));
        std::swap(items[i - 1], items[static_cast<std::size_t>(drawn)]);
    }
}

}  // namespace server
