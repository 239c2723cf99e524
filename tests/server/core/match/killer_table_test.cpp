// The `killer` claim and the `shahdokht` block as one table, then the losses of a whole
// hand, after which only the idle-turn rule passes the turn.
#include "protocol/fields.h"
#include "tests/server/core/match/turn_table_support.h"

namespace {

using namespace match_test;

// Three coins are exactly the price of a claim, so an opened claim leaves A with 0. The 2 coins he
// is dealt are not enough, as the second row of the table shows.
void ThreeCoins(MatchSetup& f) {
    f.room->inRoomUserDatas[0].coin = 3;
}
// With this hand A cannot prove `killer`. A challenge then gives the price back, so his coins go
// 3, 0 and 3 again, and he owes a card.
void ThreeCoinsAndABluffs(MatchSetup& f) {
    ThreeCoins(f);
    f.room->inRoomUserDatas[0].cardInHand = "6,7";
}

// C holds `shahdokht`, B does not; A holds `killer` unless he bluffs.
const Step kClaimOnB{NetMsg_Main::a1, B + "," + A, A};
// A claim on C is the way to a true block, because C can prove the role he names.
const Step kClaimOnC{NetMsg_Main::a1, C + "," + A, A};
// The data is empty, since the blocker is known by being the sender. D sending the same request
// for C is refused.
const Step kBlockByC{NetMsg_Main::a7, "", C};
// B's block is a bluff. Challenged, it leaves no debt to wait for: A's 3 and D's 5 experience are
// booked in the same step.
const Step kBlockByB{NetMsg_Main::a7, "", B};

// clang-format off
const std::vector<Case>& Cases() {
    using M = NetMsg_Main;
    // Builds the one-code list that a row compares with the codes seen.
    const auto s = [](M m) { return std::vector<int>{codeOf(m)}; };
    // When a third seat challenges a true claim, two cards are due at once: "a6.2F_A" waits for
    // the target's, "a6.2F_C" for the challenger's, and "a6.2F" is the window around both. A card
    // sent in time closes its own action and debt but sends nothing. Only the end of the window
    // sends a message and books A's 3 experience, even if both cards came early. An unanswered
    // claim takes two waits of 4 ticks: the first counts as acceptance and opens B's debt, the
    // second takes the card.
    static const std::vector<Case> cases = {
        // name; arrange; steps before; the step; codes seen; A's coins; bank; debts; open; experience
        // The claim and the target's acceptance: the price reaches nobody.
        {"a claim with three coins", ThreeCoins, {}, kClaimOnB, s(M::a2), 0, 50, {}, {"a2"}, {}},
        {"a claim with two coins", nullptr, {}, kClaimOnB, {}, 2, 50, {}, {}, {}},
        {"a claim on oneself", ThreeCoins, {}, {M::a1, A + "," + A, A}, {}, 3, 50, {}, {}, {}},
        {"a claim on a seat out of play", [](MatchSetup& f) {
             // The price must be at hand, or the claim would be refused for want of coins and the
             // row would say nothing about the target's status.
             ThreeCoins(f);
             f.room->inRoomUserDatas[1].isDead = server::SeatStatus::out;
         }, {}, kClaimOnB, {}, 3, 50, {}, {}, {}},
        {"a claim naming another payer", ThreeCoins, {}, {M::a1, B + "," + C, A}, {}, 3, 50, {}, {}, {}},
        {"a claim under the ten-coin duty", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 10; },
         {}, kClaimOnB, {}, 10, 50, {}, {}, {}},
        {"the target accepts", ThreeCoins, {kClaimOnB}, {M::a2_ok, B, B}, s(M::a2_ok), 0, 50, {B}, {"a2F_D"}, {}},
        {"another seat accepts for the target", ThreeCoins, {kClaimOnB}, {M::a2_ok, C, C}, {}, 0, 50, {}, {"a2"}, {}},
        {"the claim unanswered", ThreeCoins, {kClaimOnB}, Ticks(4), s(M::a2_ok), 0, 50, {B}, {"a2F_D"}, {}},
        {"the claim unanswered twice", ThreeCoins, {kClaimOnB, Ticks(4)}, Ticks(4), s(M::a2_accept), 0, 50, {}, {}, {{A, 3}}},
        {"the target's card", ThreeCoins, {kClaimOnB, {M::a2_ok, B, B}}, {M::a2_accept, B + ",6", B},
         s(M::a2_accept), 0, 50, {}, {}, {{A, 3}}},
        {"a card before the target accepted", ThreeCoins, {kClaimOnB}, {M::a2_accept, B + ",6", B}, {}, 0, 50, {}, {"a2"}, {}},
        {"a late card of the target", ThreeCoins, {kClaimOnB, {M::a2_ok, B, B}, {M::a2_accept, B + ",6", B}},
         {M::a2_accept, B + ",9", B}, {}, 0, 50, {}, {}, {{A, 3}}},
        // The challenge of the claim.
        {"a true claim challenged by the target", ThreeCoins, {kClaimOnB}, {M::a3, B, B},
         s(M::a6_1), 0, 50, {}, {}, {{A, 3}}},
        {"a true claim challenged by a third seat", ThreeCoins, {kClaimOnB}, {M::a3, C, C},
         s(M::a6_2), 0, 50, {C, B}, {"a6.2F", "a6.2F_A", "a6.2F_C"}, {}},
        {"a claim challenged by the claimer", ThreeCoins, {kClaimOnB}, {M::a3, A, A}, {}, 0, 50, {}, {"a2"}, {}},
        {"a challenge after the target accepted", ThreeCoins, {kClaimOnB, {M::a2_ok, B, B}}, {M::a3, C, C},
         {}, 0, 50, {B}, {"a2F_D"}, {}},
        {"a false claim challenged", ThreeCoinsAndABluffs, {kClaimOnB}, {M::a3, C, C},
         s(M::a5), 3, 50, {A}, {"a5f"}, {}},
        {"the false claimer's card", ThreeCoinsAndABluffs, {kClaimOnB, {M::a3, C, C}}, {M::a5, A + ",6", A},
         s(M::a5_e), 3, 50, {}, {}, {{C, 5}}},
        {"the false claimer's card by default", ThreeCoinsAndABluffs, {kClaimOnB, {M::a3, C, C}}, Ticks(4),
         s(M::a5_e), 3, 50, {}, {}, {{C, 5}}},
        {"a false claimer's card from another seat", ThreeCoinsAndABluffs, {kClaimOnB, {M::a3, C, C}},
         {M::a5, C + ",1", C}, {}, 3, 50, {A}, {"a5f"}, {}},
        {"the target's card after a true claim", ThreeCoins, {kClaimOnB, {M::a3, C, C}}, {M::a6_2_A, B + ",6", B},
         {}, 0, 50, {C}, {"a6.2F", "a6.2F_C"}, {}},
        {"both cards still wait for the window", ThreeCoins,
         {kClaimOnB, {M::a3, C, C}, {M::a6_2_A, B + ",6", B}}, {M::a6_2_C, C + ",1", C},
         {}, 0, 50, {}, {"a6.2F"}, {}},
        {"the challenger's card sent as the target's", ThreeCoins, {kClaimOnB, {M::a3, C, C}},
         {M::a6_2_A, C + ",1", C}, {}, 0, 50, {C, B}, {"a6.2F", "a6.2F_A", "a6.2F_C"}, {}},
        {"the window forces both cards", ThreeCoins, {kClaimOnB, {M::a3, C, C}}, Ticks(4),
         s(M::a6_2_e), 0, 50, {}, {}, {{A, 3}}},
        {"a card after the window", ThreeCoins, {kClaimOnB, {M::a3, C, C}, Ticks(4)},
         {M::a6_2_A, B + ",9", B}, {}, 0, 50, {}, {}, {{A, 3}}},
        // The block and its answers.
        {"the target blocks", ThreeCoins, {kClaimOnC}, kBlockByC, s(M::a8), 0, 50, {}, {"a9"}, {}},
        {"another seat blocks for the target", ThreeCoins, {kClaimOnC}, {M::a7, "", D}, {}, 0, 50, {}, {"a2"}, {}},
        {"a block after the target accepted", ThreeCoins, {kClaimOnC, {M::a2_ok, C, C}}, kBlockByC,
         {}, 0, 50, {C}, {"a2F_D"}, {}},
        {"a challenge of the claim after a block", ThreeCoins, {kClaimOnC, kBlockByC}, {M::a3, D, D},
         {}, 0, 50, {}, {"a9"}, {}},
        {"the claimer accepts the block", ThreeCoins, {kClaimOnC, kBlockByC}, {M::a9, "", A},
         s(M::a9), 0, 50, {}, {}, {{C, 6}}},
        {"a block accepted by another seat", ThreeCoins, {kClaimOnC, kBlockByC}, {M::a9, "", D},
         {}, 0, 50, {}, {"a9"}, {}},
        {"an acceptance with no block open", ThreeCoins, {kClaimOnC}, {M::a9, "", A}, {}, 0, 50, {}, {"a2"}, {}},
        {"the block unanswered", ThreeCoins, {kClaimOnC, kBlockByC}, Ticks(4), s(M::a9), 0, 50, {}, {}, {{C, 6}}},
        {"a true block challenged", ThreeCoins, {kClaimOnC, kBlockByC}, {M::a10, D, D},
         s(M::a11), 0, 50, {D}, {"a11"}, {}},
        {"a block challenged by the blocker", ThreeCoins, {kClaimOnC, kBlockByC}, {M::a10, C, C},
         {}, 0, 50, {}, {"a9"}, {}},
        {"a bluffed block challenged", ThreeCoins, {kClaimOnB, kBlockByB}, {M::a10, D, D},
         s(M::a12), 0, 50, {}, {}, {{A, 3}, {D, 5}}},
        {"the wrong challenger's card", ThreeCoins, {kClaimOnC, kBlockByC, {M::a10, D, D}},
         {M::a11, D + ",4", D}, s(M::a11_e), 0, 50, {}, {}, {{C, 6}}},
        {"the wrong challenger's card by default", ThreeCoins, {kClaimOnC, kBlockByC, {M::a10, D, D}},
         Ticks(4), s(M::a11_e), 0, 50, {}, {}, {{C, 6}}},
    };
    // Returning a reference is sound because the table is static and outlives the call.
    return cases;
}
// clang-format on

TEST(KillerTable, EveryRequestAndTimeOut) {
    for (const Case& c : Cases()) {
        // Names the row in each failure reported from the shared helper.
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}

// One way for a seat to lose both its cards in a single step, with the message that must show it.
struct WholeHandCase {
    const char* name;
    std::vector<Step> steps;
    // The code of the one message that carries the lost cards to the other seats.
    NetMsg_Main shown;
    // The lost hand is written as the message carries it, with the ids joined by a comma.
    std::string loser, lostHand;
};

TEST(KillerTable, AWholeHandLostAtOnceTravelsOnceAndTheIdleRulePassesTheTurn) {
    // B loses "6,9" in both rows, once as the wrong challenger of a true claim on himself and once
    // as its bluffing blocker. No card is left to choose, so no decision stays open whose end
    // could pass the turn.
    const std::vector<WholeHandCase> cases = {
        {"the target challenges a true claim",
         {kClaimOnB, {NetMsg_Main::a3, B, B}},
         NetMsg_Main::a6_1,
         B,
         "6,9"},
        {"a bluffed block is disproved",
         {kClaimOnB, kBlockByB, {NetMsg_Main::a10, D, D}},
         NetMsg_Main::a12,
         B,
         "6,9"},
    };
    for (const WholeHandCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSetup m;
        // Without the third coin the claim would not open, and the later steps would have nothing
        // to answer.
        ThreeCoins(m);
        for (const Step& s : c.steps)
            Apply(m, s);
        // E takes no part in either row, so his messages show what a mere observer is told.
        const auto shown = m.driver.outbox.of(E, codeOf(c.shown));
        // Exactly one message proves that the two cards were not announced separately. The test
        // must stop here otherwise, because the next line reads the first entry.
        ASSERT_EQ(shown.size(), 1u);
        // The lost cards are the eleventh field, index 10, of the text split at '|'. A change to
        // the order of the fields has to be followed here.
        EXPECT_EQ(protocol::SplitFields(*shown[0].data, '|')[10], c.lostHand);
        // An absent hand and an empty one both count as no cards.
        EXPECT_EQ(m.seat(c.loser).cardInHand.value_or(""), "");
        EXPECT_NE(m.seat(c.loser).isDead, server::SeatStatus::inPlay);
        // Discards the codes of the steps so far, so that the silence checked next is that of the
        // waiting time alone.
        m.seenByE();
        // One tick is one second. The idle rule acts only after more than twenty, so this stops at
        // the last second in which nothing may happen.
        m.driver.tick(20);
        EXPECT_EQ(m.seenByE(), std::vector<int>{}) << "twenty seconds are not yet more than twenty";
        // The twenty-first second crosses the limit.
        m.driver.tick();
        // The action had already ended, so the idle rule only passes the turn. Had the turn player
        // done nothing, a coin would have been taken for him and `coin1` seen instead.
        EXPECT_EQ(m.seenByE(), std::vector<int>{codeOf(NetMsg_Main::newGameState)});
        EXPECT_EQ(m.room->status, 100);
    }
}

}  // namespace
