// The turn-state tables of the match rules: a state reached by earlier steps, then one
// request (or ticks that let a decision expire), and what follows: the codes the
// observer E sees, the coins of the turn player A and the bank, the card debts, the
// open decisions and the match experience.
#pragma once

#include <functional>
#include <map>

#include "tests/server/core/match/match_test_support.h"

namespace match_test {

/// One step: a request "code, fields after the room id, sender", or ticks when code is 0.
struct Step {
    NetMsg_Main code;
    std::string rest;
    std::string sender;
    int ticks = 0;
};
inline Step Ticks(int n) {
    return Step{NetMsg_Main::none, "", "", n};
}

struct Case {
    const char* name;
    std::function<void(MatchSetup&)> arrange;  // hands, coins, bank before the steps
    std::vector<Step> before;                  // reach the state
    Step step;                                 // the step under test
    std::vector<int> seen;                     // codes the observer E gets from the step
    int turnCoins;                             // A's coins after it (started at 2)
    int bank;                                  // after it (started at 50)
    std::vector<std::string> debts;
    std::vector<std::string> open;
    std::map<std::string, int> xp;  // seats whose match experience is not 0
};

inline void Apply(MatchSetup& m, const Step& s) {
    if (s.ticks > 0)
        m.driver.tick(s.ticks);
    else
        m.send(s.code, s.rest, s.sender);
}

inline void RunCase(const Case& c) {
    MatchSetup m;  // each case on its own match
    if (c.arrange)
        c.arrange(m);
    for (const Step& s : c.before)
        Apply(m, s);
    m.seenByE();
    Apply(m, c.step);
    EXPECT_EQ(m.seenByE(), c.seen);
    EXPECT_EQ(m.seat(A).coin, c.turnCoins);
    EXPECT_EQ(m.room->coins, c.bank);
    EXPECT_EQ(m.debts(), c.debts);
    EXPECT_EQ(m.driver.openActions(*m.room), c.open);
    std::map<std::string, int> xp;
    for (const auto& s : m.room->inRoomUserDatas)
        if (s.xp != 0)
            xp[s.id] = s.xp;
    EXPECT_EQ(xp, c.xp);
}

}  // namespace match_test
