// `strako` as one table: the turn player's own target, the target the server picks
// (803 and the ten-coin duty), the target's card and the time-outs.
#include "tests/server/core/match/turn_table_support.h"

namespace {

using namespace match_test;

// Seven is the lowest amount that allows a `strako`: the rows with six coins are refused.
void SevenCoins(MatchSetup& f) {
    f.room->inRoomUserDatas[0].coin = 7;
}
/// B is the only seat holding two cards, so the server's pick is B.
void SevenCoinsAndBHoldsMost(MatchSetup& f) {
    SevenCoins(f);
    // C, D and E drop to one card while B keeps "6,9". A still has two, but he is the one who
    // pays, so the pick among his targets has no tie.
    f.room->inRoomUserDatas[2].cardInHand = "1";
    f.room->inRoomUserDatas[3].cardInHand = "4";
    f.room->inRoomUserDatas[4].cardInHand = "10";
}

// The data is "target,payer" and the last member is the sender. The forced form below names only
// the payer, because the server picks the target.
const Step kStrakoOnB{NetMsg_Main::strako, B + "," + A, A};
const Step kForced{NetMsg_Main::forceStrako, A, A};

// clang-format off
const std::vector<Case>& Cases() {
    using M = NetMsg_Main;
    // The first code goes out when the target is asked for a card, the second once the card is
    // given or taken by default.
    const int s801 = codeOf(M::strako2), s802 = codeOf(M::strako_End);
    // The seven coins leave A at once but reach the bank only with the target's card: A goes 7 to
    // 0 while the bank stays at 50, then the bank becomes 57. A forced `strako` charges nothing
    // while its window "Fc" is open, though B is already noted as owing. The codes cover the
    // tested step alone: "a late card" expects none although its earlier steps sent some. The
    // table is static because a reference to it is returned.
    static const std::vector<Case> cases = {
        // name; arrange; steps before; the step; codes seen; A's coins; bank; debts; open; experience
        {"a strako with seven coins", SevenCoins, {}, kStrakoOnB, {s801}, 0, 50, {B}, {"strako"}, {}},
        {"a strako with six coins", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 6; },
         {}, kStrakoOnB, {}, 6, 50, {}, {}, {}},
        {"a strako of two fields from the turn player", SevenCoins, {}, {M::strako, B, A},
         {s801}, 0, 50, {B}, {"strako"}, {}},
        {"a strako of two fields from another seat", SevenCoins, {}, {M::strako, C, B}, {}, 7, 50, {}, {}, {}},
        {"a strako naming another payer", SevenCoins, {}, {M::strako, B + "," + C, A}, {}, 7, 50, {}, {}, {}},
        {"a strako while an action runs", SevenCoins, {kStrakoOnB}, {M::strako, C + "," + A, A},
         {}, 0, 50, {B}, {"strako"}, {}},
        {"the target's card", SevenCoins, {kStrakoOnB}, {M::strako2, B + ",6", B},
         {s802}, 0, 57, {}, {}, {{A, 20}}},
        {"a card from a seat it does not wait on", SevenCoins, {kStrakoOnB}, {M::strako2, C + ",1", C},
         {}, 0, 50, {B}, {"strako"}, {}},
        {"a card not in the target's hand", SevenCoins, {kStrakoOnB}, {M::strako2, B + ",1", B},
         {}, 0, 50, {B}, {"strako"}, {}},
        {"a late card", SevenCoins, {kStrakoOnB, {M::strako2, B + ",6", B}}, {M::strako2, B + ",9", B},
         {}, 0, 57, {}, {}, {{A, 20}}},
        {"a card with nothing open", SevenCoins, {}, {M::strako2, A + ",0", A}, {}, 7, 50, {}, {}, {}},
        {"the target's card by default", SevenCoins, {kStrakoOnB}, Ticks(4), {s802}, 0, 57, {}, {}, {{A, 20}}},
        // The server's pick.
        {"a forced strako sends nothing", SevenCoinsAndBHoldsMost, {}, kForced, {}, 7, 50, {B}, {"Fc"}, {}},
        {"a forced strako with six coins", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 6; },
         {}, kForced, {}, 6, 50, {}, {}, {}},
        {"a forced strako out of turn", SevenCoins, {}, {M::forceStrako, B, B}, {}, 7, 50, {}, {}, {}},
        {"a second forced strako", SevenCoinsAndBHoldsMost, {kForced}, kForced, {}, 7, 50, {B}, {"Fc"}, {}},
        {"the window expires into the strako", SevenCoinsAndBHoldsMost, {kForced}, Ticks(4),
         {s801}, 0, 50, {B}, {"strako"}, {}},
        {"the player's own strako replaces the window", SevenCoinsAndBHoldsMost, {kForced},
         {M::strako, C + "," + A, A}, {s801}, 0, 50, {C}, {"strako"}, {}},
        {"another turn action in the window", SevenCoinsAndBHoldsMost, {kForced}, {M::coin1, A, A},
         {}, 7, 50, {B}, {"Fc"}, {}},
        {"the server's target answers the window", SevenCoinsAndBHoldsMost, {kForced},
         {M::strako2, B + ",6", B}, {}, 7, 50, {B}, {"Fc"}, {}},
        {"the ten-coin duty on an idle turn", [](MatchSetup& f) {
             SevenCoinsAndBHoldsMost(f);
             // This must follow the helper, which sets seven coins. The duty then costs the same
             // seven, 10 to 3.
             f.room->inRoomUserDatas[0].coin = 10;
         }, {}, Ticks(21), {s801}, 3, 50, {B}, {"strako"}, {}},
        {"the ten-coin duty refuses one coin", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 10; },
         {}, {M::coin1, A, A}, {}, 10, 50, {}, {}, {}},
    };
    return cases;
}
// clang-format on

TEST(StrakoTable, EveryRequestAndTimeOut) {
    for (const Case& c : Cases()) {
        // Names the row in a failure, since all rows share one loop.
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}

// A table row can arrange the match only before its first step. This case has to change the coins
// between the request and the time-out, so it stands alone.
TEST(StrakoTable, AWindowThatClosesBelowSevenCoinsPlaysNothing) {
    MatchSetup m;
    SevenCoinsAndBHoldsMost(m);
    // Sent while A still has seven coins; with six the request itself would be refused and no
    // window would open.
    m.send(NetMsg_Main::forceStrako, A, A);
    m.seat(A).coin = 6;  // spent while the window was open
    // Empties what E has received, so the next call reports the time-out alone.
    m.seenByE();
    m.driver.tick(4);
    // With seven coins the same time-out sends the `strako2` code and leaves "strako" open, as the
    // table shows.
    EXPECT_EQ(m.seenByE(), std::vector<int>{});
    // B was noted as owing when the window opened, and that debt has to go with it.
    EXPECT_EQ(m.debts(), std::vector<std::string>{});
    EXPECT_EQ(m.driver.openActions(*m.room), std::vector<std::string>{});
    EXPECT_EQ(m.room->status, 100);
    // Nothing is charged, so the coins do not fall to -1.
    EXPECT_EQ(m.seat(A).coin, 6);
}

}  // namespace
