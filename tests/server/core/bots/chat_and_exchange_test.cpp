// What a bot says and which deck cards it keeps after its exchange.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "server/core/bots/bot_chat.h"
#include "server/core/bots/exchange_choice.h"

namespace {

// Draws thousands of times from the bots' chat and exchange choices and compares what came up with
// the allowed results and their expected shares. The random generators have fixed seeds, so a run
// repeats exactly. The bounds are wide enough for chance but would expose a skewed choice.
constexpr int kDraws = 6000;

TEST(BotChat, SpeaksOneTimeInTwoFromTheTypesRange) {
    struct Case {
        int type;
        int first;
        int last;
    };
    const Case cases[] = {{2, 4, 5},   {3, 6, 7},   {4, 11, 12}, {5, 8, 10},
                          {6, 13, 17}, {7, 18, 19}, {0, 0, 0},   {9, 0, 0}};
    for (const Case& c : cases) {
        engine::Random random(static_cast<std::uint64_t>(c.type) + 11);
        int silent = 0;
        std::map<server::ChatKind, std::set<int>> said;
        for (int i = 0; i < kDraws; ++i) {
            const auto choice = server::ChooseChat(c.type, random);
            if (!choice) {
                ++silent;
                continue;
            }
            said[choice->kind].insert(choice->index);
        }
        // 3000 silent draws are expected, give or take 300.
        EXPECT_NEAR(silent, kDraws / 2, kDraws / 20) << c.type;
        for (server::ChatKind lineKind : {server::ChatKind::Line, server::ChatKind::VipLine}) {
            // The sets are ordered, so their ends are the lowest and highest index drawn.
            EXPECT_EQ(*said[lineKind].begin(), c.first) << c.type;
            EXPECT_EQ(*said[lineKind].rbegin(), c.last) << c.type;
        }
        EXPECT_EQ(said[server::ChatKind::Sticker].size(), 12u);
        EXPECT_EQ(*said[server::ChatKind::Sticker].rbegin(), server::kLastSticker);
    }
}

TEST(BotExchange, KeepsDeckCardsOnlyNeverTheTopAloneAndPairsOfNeighbours) {
    struct Case {
        std::size_t handSize;
        std::set<std::string> kept;
    };
    // The top card is the first, "2": it is kept only in the pair "2,5". Either hand size leaves
    // four choices, about 1000 draws each.
    const Case cases[] = {
        {1, {"5", "8", "11", "14"}},
        {2, {"2,5", "5,8", "8,11", "11,14"}},
    };
    for (const Case& c : cases) {
        engine::Random random(3);
        std::map<std::string, int> seen;
        for (int i = 0; i < 4000; ++i)
            ++seen[server::ChooseKeptCards("2,5,8,11,14", c.handSize, random)];
        EXPECT_EQ(seen.size(), c.kept.size());
        for (const auto& [kept, count] : seen) {
            EXPECT_TRUE(c.kept.count(kept)) << kept;
            EXPECT_NEAR(count, 1000, 150) << kept;
        }
    }
    engine::Random random(3);
    // A deck of one card has nothing below its top, so nothing is kept.
    EXPECT_EQ(server::ChooseKeptCards("7", 1, random), "");
}

}  // namespace
