// The two users of a friendship as its record stores them: the numerically smaller
// id first, both as the decimal text of the parsed numbers, and which of them asks.
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <string>

/// The values of `Model_Userelationship::type`.
namespace RelationState {
inline constexpr int firstAsked = 1;   // the first (smaller id) asked; waits on the second
inline constexpr int secondAsked = 2;  // the second (larger id) asked; waits on the first
inline constexpr int friends = 3;
}  // namespace RelationState

struct RelationPair {
    std::string first;   // the smaller id (the asking player's on equal ids)
    std::string second;  // the larger id
    std::string asking;  // the asking player's id
    bool askingIsFirst = true;

    static RelationPair Of(std::int32_t asking, std::int32_t other);
    /// Whether a record of this `type` is a request waiting on the asking player.
    bool waitsOnAsking(int type) const;
};
