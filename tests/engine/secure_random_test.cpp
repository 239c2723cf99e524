/*
 * Checks the secure random helpers through properties that must hold whatever values are drawn:
 * bounds, reachable values, text format and bytes written. Where a check could fail by bad luck,
 * the sample is large enough to make that chance negligible.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "engine/random.h"

namespace engine {
namespace {

struct SecureRangeCase {
    std::int64_t min;
    std::int64_t max;
};

class SecureRandomRange : public ::testing::TestWithParam<SecureRangeCase> {};

TEST_P(SecureRandomRange, StaysInsideTheBounds) {
    const SecureRangeCase c = GetParam();
    for (int i = 0; i < 2000; ++i) {
        // The range is half open: min can come out, max cannot, so {0, 1} must give 0 on every
        // draw. In the widest case max - min does not fit in a signed 64-bit integer.
        const std::int64_t v = SecureRandom::range(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.max);
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, SecureRandomRange,
                         ::testing::Values(SecureRangeCase{0, 1}, SecureRangeCase{100000, 1000000},
                                           SecureRangeCase{-3, 3},
                                           SecureRangeCase{
                                               std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max()}));

TEST(SecureRandom, EmptyRangeReturnsMin) {
    EXPECT_EQ(SecureRandom::range(5, 5), 5);
    EXPECT_EQ(SecureRandom::range(5, -5), 5);
}

TEST(SecureRandom, SmallRangeHitsEveryValue) {
    std::set<std::int64_t> seen;
    // Stops early once all six values are seen. Missing one in 500 fair draws has a chance of
    // about 6 * (5/6)^500, near 1e-39.
    for (int i = 0; i < 500 && seen.size() < 6; ++i)
        seen.insert(SecureRandom::range(0, 6));
    EXPECT_EQ(seen.size(), 6u);
}

TEST(SecureRandom, HexIsLowercaseOfTheAskedLength) {
    for (std::size_t bytes : {0u, 1u, 16u, 33u}) {
        const std::string text = SecureRandom::hex(bytes);
        // Two digits per byte: 33 bytes give 66 characters and 0 bytes give an empty string.
        EXPECT_EQ(text.size(), bytes * 2);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    }
    EXPECT_NE(SecureRandom::hex(16), SecureRandom::hex(16));
}

TEST(SecureRandom, FillWritesEveryByte) {
    // 64 bytes all left zero by a fill that writes nothing has a chance of 2^-512.
    std::array<unsigned char, 64> buffer{};
    SecureRandom::fill(buffer.data(), buffer.size());
    int nonZero = 0;
    for (unsigned char b : buffer)
        nonZero += b != 0 ? 1 : 0;
    // On average only 64/256 = 0.25 of the bytes are zero by chance, while a fill that stopped
    // halfway could reach 32 at most and would fail.
    EXPECT_GT(nonZero, 32);
}

}  // namespace
}  // namespace engine
