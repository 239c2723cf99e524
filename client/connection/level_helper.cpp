#include "client/connection/level_helper.h"

#include <cstdint>

#include "client/connection/text_fields.h"

namespace client {

namespace {

struct Bracket {
    std::int64_t lowerBound;  // first point count of the bracket
    std::int64_t width;       // points per level
    std::int64_t firstLevel;
};

// In ascending order; the first one applies below 100 points, negative counts included.
constexpr Bracket kBrackets[] = {
    {0, 20, 0},        {100, 50, 5},        {500, 100, 13},      {5000, 200, 58},
    {20000, 500, 133}, {100000, 1000, 293}, {200000, 2000, 393},
};

const Bracket& bracketOf(std::int64_t xp) {
    const Bracket* found = &kBrackets[0];
    for (const Bracket& bracket : kBrackets) {
        if (xp >= bracket.lowerBound)
            found = &bracket;
    }
    return *found;
}

constexpr const char* kRankNames[] = {"wood",     "Iron",    "Bronze",  "Silver", "Gold",
                                      "Platinum", "Diamond", "Radiant", "Epic",   "Hero"};

}  // namespace

std::optional<std::string> LevelHelper::SetlevelWithXp(std::string_view xp) {
    const auto points = ParseInt32(xp);
    if (!points)
        return std::nullopt;
    const Bracket& bracket = bracketOf(*points);
    // Division truncates toward zero, as the rule's integer division does.
    return std::to_string((*points - bracket.lowerBound) / bracket.width + bracket.firstLevel);
}

std::optional<std::array<std::string, 2>> LevelHelper::SetXpStatus(std::string_view xp) {
    const auto points = ParseInt32(xp);
    if (!points)
        return std::nullopt;
    const Bracket& bracket = bracketOf(*points);
    return std::array<std::string, 2>{
        std::to_string((*points - bracket.lowerBound) % bracket.width),
        std::to_string(bracket.width)};
}

std::string LevelHelper::SetRankNameWithCup(int cup) {
    return kRankNames[SetRankIndexWithCup(cup)];
}

int LevelHelper::SetRankIndexWithCup(int cup) {
    if (cup > 269)
        return 9;
    if (cup < 0)
        return 0;  // -29 to -1 truncate to 0; anything lower is kept inside the list
    return cup / 30;
}

}  // namespace client
