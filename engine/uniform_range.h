// The one mapping from raw 64-bit draws to an integer range, shared by `Random` and
// `SecureRandom` so both are unbiased in the same way.
#pragma once

#include <cstdint>

namespace engine::detail {

/// Uniform integer in [minInclusive, maxExclusive) from `next()` (raw 64-bit draws);
/// minInclusive when the range is empty. Draws below 2^64 mod span are rejected, so
/// every value keeps the same share of the accepted draws; spans up to 2^64 - 1 work
/// because the arithmetic stays unsigned.
template <class NextU64>
std::int64_t uniformRange(NextU64&& next, std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
    const std::uint64_t rejectBelow = (0 - span) % span;  // 2^64 mod span
    std::uint64_t draw = next();
    while (draw < rejectBelow)
        draw = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + draw % span);
}

}  // namespace engine::detail
