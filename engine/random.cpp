#include "engine/random.h"

#include "engine/uniform_range.h"

namespace engine {

namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

/// Spreads one seed over the four state words; never yields the all-zero state
/// that xoshiro cannot leave.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    reseed(seed);
}

void Random::reseed(std::uint64_t seed) {
    for (std::uint64_t& word : s_)
        word = splitmix64(seed);
}

std::uint64_t Random::nextU64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::int64_t Random::range(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return detail::uniformRange([this] { return nextU64(); }, minInclusive, maxExclusive);
}

double Random::unit() {
    // The top 53 bits fill a double's mantissa exactly, so every value is k / 2^53.
    return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

}  // namespace engine
