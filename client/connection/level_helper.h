// Levels and ranks: the one place where experience points become a level and cups
// become a rank. The server sends only points and cups, so these rules alone decide
// what every view of a player shows.
//
// Levels: the experience axis is cut into brackets; inside a bracket every level is
// equally wide, and the levels run on without a gap from one bracket to the next:
//   below 100        width 20    levels 0-4
//   100 to 499       width 50    levels 5-12
//   500 to 4999      width 100   levels 13-57
//   5000 to 19999    width 200   levels 58-132
//   20000 to 99999   width 500   levels 133-292
//   100000 to 199999 width 1000  levels 293-392
//   200000 and more  width 2000  levels 393 upward, no cap
// Ranks: steps of 30 cups, "wood" (index 0) to "Hero" (index 9, 270 cups and more).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace client {

class LevelHelper {
  public:
    /// The level of `xp` (a decimal integer text) as decimal text; nothing when the
    /// text is not a 32-bit decimal integer.
    static std::optional<std::string> SetlevelWithXp(std::string_view xp);
    /// Element 0: the points gained inside the current level; element 1: the width of
    /// the level; both as decimal text. Nothing for a text that does not read.
    static std::optional<std::array<std::string, 2>> SetXpStatus(std::string_view xp);
    /// "wood", "Iron", "Bronze", "Silver", "Gold", "Platinum", "Diamond", "Radiant",
    /// "Epic" or "Hero". A count below -29 (the server never sends one) is "wood".
    static std::string SetRankNameWithCup(int cup);
    /// The rank index 0 to 9, for a picture of the rank list; always within 0 to 9.
    static int SetRankIndexWithCup(int cup);
};

}  // namespace client
