// Levels from experience points and ranks from cups, bracket by bracket.
#include <gtest/gtest.h>

#include "client/connection/level_helper.h"

namespace {

using client::LevelHelper;

TEST(LevelHelper, LevelsAndProgressAtEveryBracketEdge) {
    struct Case {
        const char* xp;
        const char* level;
        const char* progress;
        const char* width;
    };
    // Each bracket has its own level width, and the rows stand on both sides of its edges. For
    // 2147483647, taking off 200000 leaves 1073641 full steps of 2000 and a rest of 1647; added to
    // level 393 that gives 1074034.
    const Case cases[] = {
        {"0", "0", "0", "20"},          {"19", "0", "19", "20"},
        {"20", "1", "0", "20"},         {"99", "4", "19", "20"},
        {"100", "5", "0", "50"},        {"499", "12", "49", "50"},
        {"500", "13", "0", "100"},      {"4999", "57", "99", "100"},
        {"5000", "58", "0", "200"},     {"19999", "132", "199", "200"},
        {"20000", "133", "0", "500"},   {"99999", "292", "499", "500"},
        {"100000", "293", "0", "1000"}, {"199999", "392", "999", "1000"},
        {"200000", "393", "0", "2000"}, {"201999", "393", "1999", "2000"},
        {"202000", "394", "0", "2000"}, {"2147483647", "1074034", "1647", "2000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelHelper::SetlevelWithXp(c.xp), c.level) << c.xp;
        const auto status = LevelHelper::SetXpStatus(c.xp);
        // Stops before the optional is read below, since an empty one must not be dereferenced.
        ASSERT_TRUE(status.has_value()) << c.xp;
        EXPECT_EQ((*status)[0], c.progress) << c.xp;
        EXPECT_EQ((*status)[1], c.width) << c.xp;
    }
}

TEST(LevelHelper, ExperienceThatIsNoNumberFails) {
    // Covers empty text, letters, trailing characters, a fraction, and a number one above the
    // largest 32-bit int. Each must give no value instead of level 0.
    for (const char* bad : {"", "abc", "12a", "1.5", "2147483648"}) {
        EXPECT_FALSE(LevelHelper::SetlevelWithXp(bad).has_value()) << bad;
        EXPECT_FALSE(LevelHelper::SetXpStatus(bad).has_value()) << bad;
    }
}

TEST(LevelHelper, RanksInStepsOfThirtyCups) {
    struct Case {
        int cup;
        const char* name;
        int index;
    };
    // The index is the cups divided by 30, held between 0 and 9: 269 gives 8, 270 gives 9, and
    // 5000 stays at 9. Negative cups stay at the lowest rank.
    const Case cases[] = {
        {0, "wood", 0},      {29, "wood", 0},      {30, "Iron", 1},  {59, "Iron", 1},
        {60, "Bronze", 2},   {90, "Silver", 3},    {120, "Gold", 4}, {150, "Platinum", 5},
        {180, "Diamond", 6}, {210, "Radiant", 7},  {240, "Epic", 8}, {269, "Epic", 8},
        {270, "Hero", 9},    {5000, "Hero", 9},    {-1, "wood", 0},  {-29, "wood", 0},
        {-30, "wood", 0},    {-100000, "wood", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelHelper::SetRankNameWithCup(c.cup), c.name) << c.cup;
        EXPECT_EQ(LevelHelper::SetRankIndexWithCup(c.cup), c.index) << c.cup;
    }
}

}  // namespace
