// The deal's shuffle: a permutation, and every order equally likely.
#include <algorithm>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "server/core/rooms/shuffle.h"

namespace {

TEST(Shuffle, KeepsEveryItemOnce) {
    engine::Random random(42);
    std::vector<int> deck(15);
    std::iota(deck.begin(), deck.end(), 0);
    server::Shuffle(deck, random);
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(15);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(deck, expected);

    std::vector<std::string> none;
    server::Shuffle(none, random);  // an empty and a one-item list stay as they are
    std::vector<std::string> one{"7"};
    server::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<std::string>{"7"});
}

TEST(Shuffle, EveryOrderOfThreeIsEquallyLikely) {
    // Swapping every position with any position gives 27 equally likely paths onto six
    // orders, so some orders come 5/27 of the time and others 4/27 (about 18.5% and
    // 14.8% against 16.7%); an unbiased shuffle stays within a fraction of that.
    engine::Random random(7);
    constexpr int kRuns = 60000;
    std::map<std::vector<int>, int> counts;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> items{0, 1, 2};
        server::Shuffle(items, random);
        ++counts[items];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, kRuns / 6, kRuns / 6 * 0.04) << order[0] << order[1] << order[2];
}

}  // namespace
