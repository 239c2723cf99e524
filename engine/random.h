// Randomness.
//
// `Random` is the one seeded pseudo-random source behind every game draw
// (shuffles, bot waits and choices, room ids in tests). Its generator and its
// mapping to ranges are our own, so one seed gives the same draws with every
// standard library and on every machine.
//
// `SecureRandom` draws from OpenSSL's CSPRNG and is for secrets only
// (SMS codes, device ids, tokens). It is never seeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// xoshiro256** seeded through splitmix64: fast, small state, good quality.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed5eed5eed5eedULL);
    void reseed(std::uint64_t seed);

    /// Next raw 64-bit draw.
    std::uint64_t nextU64();
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the
    /// range is empty. Unbiased (rejection sampling), never a plain modulo.
    std::int64_t range(std::int64_t minInclusive, std::int64_t maxExclusive);
    /// Uniform double in [0, 1).
    double unit();

  private:
    std::uint64_t s_[4];
};

/// Cryptographically secure draws (OpenSSL RAND_bytes). Aborts the process if the
/// system cannot provide them: a secret must never fall back to a guessable value.
class SecureRandom {
  public:
    static void fill(void* out, std::size_t size);
    static std::uint64_t nextU64();
    /// Uniform integer in [minInclusive, maxExclusive), unbiased.
    static std::int64_t range(std::int64_t minInclusive, std::int64_t maxExclusive);
    /// `bytes` random bytes written as lowercase hexadecimal.
    static std::string hex(std::size_t bytes);
};

}  // namespace engine
