// The coin actions and the bozorgzade claim as one table: a state reached by earlier
// steps, then one request (or the time-out), and what follows: the code the room sees,
// the coins of the turn player and the bank, the card debts, the open decision and
// the experience.
#include "tests/server/core/match/turn_table_support.h"

namespace {

using namespace match_test;

// Feeds rows of data to RunCase, which builds a new match for each row, so no row leans on
// another. The steps before are applied without checks, then E's messages so far are read off,
// which leaves just the codes of the step under test. A refused request shows as no codes, with
// coins, debts and open decisions as the earlier steps left them.
const Step kTwoCoins{NetMsg_Main::coin2, A, A};
// B bluffs with this block: rows that challenge it leave B owing a card, so they rest on B's
// starting hand not backing it.
const Step kBlockByB{NetMsg_Main::c4, B, B};
// C's hand backs the same block, so here the debt falls on the challenger, D.
const Step kBlockByC{NetMsg_Main::c4, C, C};
// True with A's starting hand; a row that needs a false claim adds kABluffs.
const Step kClaim{NetMsg_Main::b1, A, A};
// Runs before the steps and gives A, at seat 0, a hand that does not back the claim, so a
// challenge puts the debt on A. A later row gives up the 7, so that card has to stay in it.
const auto kABluffs = [](MatchSetup& f) { f.room->inRoomUserDatas[0].cardInHand = "6,7"; };

// clang-format off
const std::vector<Case>& Cases() {
    using M = NetMsg_Main;
    // Unless arrange changes them, A's coins and the bank add up to 52: a lapsed claim gives 2 + 3
    // = 5 and 50 - 3 = 47. A challenge settles the coins at once, but the experience appears when
    // the owed card is given. Four ticks let an open decision lapse. The c8 answers come back
    // crossed, c8_1 as c8_2 and the reverse, while the b8 answers keep their code.
    static const std::vector<Case> cases = {
        // name; arrange; steps before; the step; codes seen; A's coins; bank; debts; open; experience
        // One coin.
        {"one coin", nullptr, {}, {M::coin1, A, A}, {codeOf(M::coin1)}, 3, 49, {}, {}, {{A, 1}}},
        {"one coin out of turn", nullptr, {}, {M::coin1, B, B}, {}, 2, 50, {}, {}, {}},
        {"one coin named for another", nullptr, {}, {M::coin1, A, B}, {}, 2, 50, {}, {}, {}},
        {"one coin under the ten-coin duty", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 10; },
         {}, {M::coin1, A, A}, {}, 10, 50, {}, {}, {}},
        {"one coin from an empty bank", [](MatchSetup& f) { f.room->coins = 0; },
         {}, {M::coin1, A, A}, {codeOf(M::coin1)}, 2, 0, {}, {}, {}},
        {"one coin while an action runs", nullptr, {kTwoCoins}, {M::coin1, A, A}, {}, 2, 50, {}, {"c3"}, {}},
        // Two coins, the block and its challenge.
        {"two coins", nullptr, {}, kTwoCoins, {codeOf(M::c2)}, 2, 50, {}, {"c3"}, {}},
        {"two coins from a bank of one", [](MatchSetup& f) { f.room->coins = 1; },
         {}, kTwoCoins, {}, 2, 1, {}, {}, {}},
        {"two coins unanswered", nullptr, {kTwoCoins}, Ticks(4), {codeOf(M::c3)}, 4, 48, {}, {}, {{A, 2}}},
        {"a block", nullptr, {kTwoCoins}, kBlockByB, {codeOf(M::c5)}, 2, 50, {}, {"c9"}, {}},
        {"a block by the taker himself", nullptr, {kTwoCoins}, {M::c4, A, A}, {}, 2, 50, {}, {"c3"}, {}},
        {"a block with nothing to block", nullptr, {}, kBlockByB, {}, 2, 50, {}, {}, {}},
        {"a second block", nullptr, {kTwoCoins, kBlockByB}, kBlockByC, {}, 2, 50, {}, {"c9"}, {}},
        {"a block unanswered", nullptr, {kTwoCoins, kBlockByB}, Ticks(4), {codeOf(M::c9)}, 2, 50, {}, {}, {{B, 6}}},
        {"a bluffed block challenged", nullptr, {kTwoCoins, kBlockByB}, {M::c6, A, A},
         {codeOf(M::c7_5)}, 4, 48, {B}, {"c8"}, {}},
        {"a true block challenged", nullptr, {kTwoCoins, kBlockByC}, {M::c6, D, D},
         {codeOf(M::c7)}, 2, 50, {D}, {"c8"}, {}},
        {"a block challenged by the blocker", nullptr, {kTwoCoins, kBlockByB}, {M::c6, B, B}, {}, 2, 50, {}, {"c9"}, {}},
        {"the bluffing blocker's card, sent as 310", nullptr, {kTwoCoins, kBlockByB, {M::c6, D, D}},
         {M::c8_1, B + ",6", B}, {codeOf(M::c8_2)}, 4, 48, {}, {}, {{A, 2}, {D, 5}}},
        {"the wrong challenger's card, sent as 311", nullptr, {kTwoCoins, kBlockByC, {M::c6, D, D}},
         {M::c8_2, D + ",4", D}, {codeOf(M::c8_1)}, 2, 50, {}, {}, {{C, 6}}},
        {"a card choice from one who owes none", nullptr, {kTwoCoins, kBlockByB, {M::c6, D, D}},
         {M::c8_1, D + ",4", D}, {}, 4, 48, {B}, {"c8"}, {}},
        {"a card choice of a card not in hand", nullptr, {kTwoCoins, kBlockByB, {M::c6, D, D}},
         {M::c8_1, B + ",4", B}, {}, 4, 48, {B}, {"c8"}, {}},
        {"the bluffing blocker's card by default", nullptr, {kTwoCoins, kBlockByB, {M::c6, D, D}},
         Ticks(4), {codeOf(M::c8_2)}, 4, 48, {}, {}, {{A, 2}, {D, 5}}},
        {"the wrong challenger's card by default", nullptr, {kTwoCoins, kBlockByC, {M::c6, D, D}},
         Ticks(4), {codeOf(M::c8_1)}, 2, 50, {}, {}, {{C, 6}}},
        // The three-coin claim and its challenge.
        {"a claim", nullptr, {}, kClaim, {codeOf(M::b2)}, 2, 50, {}, {"b3"}, {}},
        {"a claim on a bank of two", [](MatchSetup& f) { f.room->coins = 2; }, {}, kClaim, {}, 2, 2, {}, {}, {}},
        {"a claim unanswered", nullptr, {kClaim}, Ticks(4), {codeOf(M::b3)}, 5, 47, {}, {}, {{A, 3}}},
        {"a true claim challenged", nullptr, {kClaim}, {M::b4, B, B}, {codeOf(M::b7)}, 5, 47, {B}, {"b7"}, {}},
        {"a false claim challenged", kABluffs, {kClaim}, {M::b4, B, B}, {codeOf(M::b6)}, 2, 50, {A}, {"b6"}, {}},
        {"a claim challenged by the claimer", nullptr, {kClaim}, {M::b4, A, A}, {}, 2, 50, {}, {"b3"}, {}},
        {"the false claimer's card", kABluffs, {kClaim, {M::b4, B, B}}, {M::b8_1, A + ",7", A},
         {codeOf(M::b8_1)}, 2, 50, {}, {}, {{B, 5}}},
        {"the false claimer's card by default", kABluffs, {kClaim, {M::b4, B, B}}, Ticks(4),
         {codeOf(M::b8_1)}, 2, 50, {}, {}, {{B, 5}}},
        {"the wrong challenger's card", nullptr, {kClaim, {M::b4, B, B}}, {M::b8_2, B + ",9", B},
         {codeOf(M::b8_2)}, 5, 47, {}, {}, {{A, 3}}},
        {"the wrong challenger's card by default", nullptr, {kClaim, {M::b4, B, B}}, Ticks(4),
         {codeOf(M::b8_2)}, 5, 47, {}, {}, {{A, 3}}},
        {"the answer of the other loss", nullptr, {kClaim, {M::b4, B, B}}, {M::b8_1, B + ",9", B},
         {}, 5, 47, {B}, {"b7"}, {}},
        {"a card answer with nothing open", nullptr, {}, {M::b8_1, A + ",0", A}, {}, 2, 50, {}, {}, {}},
    };
    return cases;
}
// clang-format on

TEST(TurnTable, EveryRequestAndTimeOutOfTheCoinFamilies) {
    for (const Case& c : Cases()) {
        // The checks sit in RunCase, so a failure needs the row's name to be traced back to the
        // table.
        SCOPED_TRACE(c.name);
        // RunCase checks with EXPECT, so a failed row does not stop the rows after it.
        RunCase(c);
    }
}

}  // namespace
