#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/random.h"

namespace engine {
namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Fixed from an independent implementation of splitmix64 + xoshiro256**: any change
// to the generator, the seeding or the range mapping changes every stored shuffle.
TEST(RandomGolden, FirstRawDrawsOfFixedSeeds) {
    Random r42(42);
    const std::array<std::uint64_t, 5> expected42 = {0x15780b2e0c2ec716ULL, 0x6104d9866d113a7eULL,
                                                     0xae17533239e499a1ULL, 0xecb8ad4703b360a1ULL,
                                                     0xfde6dc7fe2ec5e64ULL};
    for (std::uint64_t want : expected42)
        EXPECT_EQ(r42.nextU64(), want);

    Random r0(0);
    EXPECT_EQ(r0.nextU64(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(r0.nextU64(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(r0.nextU64(), 0x1a5f849d4933e6e0ULL);
}

TEST(RandomGolden, RangeAndUnitDraws) {
    Random deck(42);
    const std::vector<std::int64_t> expected = {2, 6, 17, 13, 28, 32, 30, 39, 10, 37};
    std::vector<std::int64_t> got;
    for (std::size_t i = 0; i < expected.size(); ++i)
        got.push_back(deck.range(0, 52));
    EXPECT_EQ(got, expected);

    Random full(42);
    EXPECT_EQ(full.range(kMin64, kMax64), -7676373272452217066LL);
    EXPECT_EQ(full.range(kMin64, kMax64), -2232420343890232706LL);

    // Span 2^63 + 1 rejects almost half the draws; the first value here costs three.
    Random rejecting(42);
    EXPECT_EQ(rejecting.range(kMin64, 1), -5902157311460992608LL);
    EXPECT_EQ(rejecting.range(kMin64, 1), -1389169964527427424LL);

    Random unit(42);
    EXPECT_DOUBLE_EQ(unit.unit(), 0.08386297105988216);
    EXPECT_DOUBLE_EQ(unit.unit(), 0.3789802506626686);
}

TEST(Random, ReseedRestartsTheSequence) {
    Random a(99);
    const std::uint64_t first = a.nextU64();
    a.nextU64();
    a.reseed(99);
    EXPECT_EQ(a.nextU64(), first);
    Random b(100);
    EXPECT_NE(b.nextU64(), first);
}

TEST(Random, UnitIsTheTop53BitsOfADraw) {
    Random raw(5);
    Random unit(5);
    for (int i = 0; i < 1000; ++i) {
        const double u = unit.unit();
        EXPECT_EQ(u, static_cast<double>(raw.nextU64() >> 11) / 9007199254740992.0);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

struct RangeCase {
    std::int64_t min;
    std::int64_t max;
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInsideTheBounds) {
    const RangeCase c = GetParam();
    Random r(1234);
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t v = r.range(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.max);
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, RandomRange,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{0, 2}, RangeCase{-5, 5},
                                           RangeCase{kMin64, kMin64 + 3},
                                           RangeCase{kMax64 - 3, kMax64},
                                           RangeCase{kMin64, kMax64},  // span 2^64 - 1
                                           RangeCase{-1, kMax64}, RangeCase{kMin64, 0},
                                           // just above 2^63: half the draws are rejected
                                           RangeCase{kMin64, 1}));

TEST(Random, EmptyOrReversedRangeReturnsMinWithoutDrawing) {
    Random r(8);
    Random reference(8);
    EXPECT_EQ(r.range(10, 10), 10);
    EXPECT_EQ(r.range(10, 3), 10);
    EXPECT_EQ(r.range(kMax64, kMin64), kMax64);
    EXPECT_EQ(r.nextU64(), reference.nextU64());  // no draw was spent
}

TEST(Random, FullSpanReachesBothHalves) {
    Random r(77);
    int negative = 0;
    for (int i = 0; i < 1000; ++i)
        negative += r.range(kMin64, kMax64) < 0 ? 1 : 0;
    EXPECT_GT(negative, 400);
    EXPECT_LT(negative, 600);
}

// A biased mapping (plain modulo over a span that does not divide 2^64, or an off-by-one)
// shows up as cells far from their expected count; the seed is fixed, so this is exact.
TEST(Random, SmallRangeIsRoughlyUniform) {
    Random r(2024);
    constexpr int kCells = 7;
    constexpr int kDraws = 70000;
    std::array<int, kCells> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(r.range(0, kCells))];
    double chiSquare = 0;
    const double expected = static_cast<double>(kDraws) / kCells;
    for (int n : counts)
        chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 22.5);  // p = 0.001 for 6 degrees of freedom
}

// With a span of two thirds of 2^64, a plain modulo would map the lowest third of all
// draws twice, putting two thirds of the results in the lower half of the range.
TEST(Random, HugeSpanHasNoModuloBias) {
    Random r(31);
    const std::int64_t max = 0x2AAAAAAAAAAAAAAALL;      // span = 0xAAAA...AA
    const std::int64_t middle = -0x2AAAAAAAAAAAAAABLL;  // min + span / 2
    int lowerHalf = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i)
        lowerHalf += r.range(kMin64, max) < middle ? 1 : 0;
    EXPECT_NEAR(lowerHalf, kDraws / 2, kDraws / 50);
}

}  // namespace
}  // namespace engine
