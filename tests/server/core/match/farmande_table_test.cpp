// The `farmande` demand, its `farmande` and `safir` blocks and every challenge as one
// table. B, the target, holds `farmande` and `safir`; A, the demander, holds neither
// unless he is given one.
#include "tests/server/core/match/turn_table_support.h"

namespace {

using namespace match_test;

// The hand and the deck are set together so that no card is in both: 8 and 3 are absent from this
// deck, while 0, the card A gives up in the bluffed rows, is in it. The 8 is what makes the demand
// true, since "3,9" counts as a hand without `farmande`.
void AHoldsFarmande(MatchSetup& f) {
    f.room->inRoomUserDatas[0].cardInHand = "8,3";
    f.room->backCart = "2,5,0,11,14";
}
// The demand takes no more than the target has. From A's 2 coins, a target with one coin brings
// him to 3 and a target with none leaves him at 2.
void BCoins(MatchSetup& f, int coins) {
    f.room->inRoomUserDatas[1].coin = coins;
}
// B's usual hand is "6,9". Trading the 6 for a 3 makes a `farmande` block a bluff, while the 9
// still proves a `safir` block.
void BHoldsNoFarmande(MatchSetup& f) {
    f.room->inRoomUserDatas[1].cardInHand = "3,9";
}
// The reverse of the hand above: the 6 stays and the 9 goes, so a `farmande` block is true and a
// `safir` block is a bluff.
void BHoldsNoSafir(MatchSetup& f) {
    f.room->inRoomUserDatas[1].cardInHand = "6,7";
}

// The data names the target first and the demander second; the last member is the seat that sends
// the request. Rows that test a refusal change one of these.
const Step kDemand{NetMsg_Main::f1, B + "," + A, A};
// A block names no seat in its data, so the sender alone decides whether it counts. The row where
// C sends the same request is refused.
const Step kFarmandeBlock{NetMsg_Main::f3, "", B};
// Both blocks open the same action, "f4F", and differ by the role claimed, which decides later
// whether a challenge succeeds.
const Step kSafirBlock{NetMsg_Main::f9, "", B};

// clang-format off
const std::vector<Case>& Cases() {
    using M = NetMsg_Main;
    // Wraps a single code as the list of codes a row expects. A row that expects a refusal writes
    // an empty list instead.
    const auto s = [](M m) { return std::vector<int>{codeOf(m)}; };
    // The figures are those after the last step, and experience adds up over the match, so a late
    // request still shows what was earned before it. Take a bluffed block: when C challenges, A
    // gets his two coins at once, 2 + 2 = 4, and B owes a card. Experience, 2 for A and 5 for C,
    // comes only when that card is lost. A wrong challenge of a true demand differs by how it
    // ends: A earns 2 if C names his card, but nothing if the time runs out.
    static const std::vector<Case> cases = {
        // name; arrange; steps before; the step; codes seen; A's coins; bank; debts; open; experience
        // The demand and its payment: the bank is not involved.
        {"a demand", nullptr, {}, kDemand, s(M::f2), 2, 50, {}, {"f1"}, {}},
        {"a demand out of turn", nullptr, {}, {M::f1, A + "," + B, B}, {}, 2, 50, {}, {}, {}},
        // A target that is not a seat in play, or the demander himself, is refused as
        // a killer claim's is: nothing opens and nothing is sent.
        {"a demand on oneself", nullptr, {}, {M::f1, A + "," + A, A}, {}, 2, 50, {}, {}, {}},
        {"a demand on a seat out of play", [](MatchSetup& f) {
             // Index 1 is B, the seat the demand names. His status is set before the demand, so it
             // is the opening of the demand that is refused.
             f.room->inRoomUserDatas[1].isDead = server::SeatStatus::out;
         }, {}, kDemand, {}, 2, 50, {}, {}, {}},
        {"a demand on a seat that left", [](MatchSetup& f) {
             // A seat that left has a different status from one that lost its cards, so each needs
             // its own row.
             f.room->inRoomUserDatas[1].isDead = server::SeatStatus::left;
         }, {}, kDemand, {}, 2, 50, {}, {}, {}},
        {"a demand on no seat of the room", nullptr, {}, {M::f1, "99999999," + A, A}, {}, 2, 50, {}, {}, {}},
        {"the target pays", nullptr, {kDemand}, {M::f3A, "", B}, s(M::f2f), 4, 50, {}, {}, {{A, 2}}},
        {"another seat pays for the target", nullptr, {kDemand}, {M::f3A, "", C}, {}, 2, 50, {}, {"f1"}, {}},
        {"a late payment", nullptr, {kDemand, {M::f3A, "", B}}, {M::f3A, "", B}, {}, 4, 50, {}, {}, {{A, 2}}},
        {"the demand unanswered", nullptr, {kDemand}, Ticks(4), s(M::f2f), 4, 50, {}, {}, {{A, 2}}},
        {"a target with one coin", [](MatchSetup& f) { BCoins(f, 1); }, {kDemand}, Ticks(4),
         s(M::f2f), 3, 50, {}, {}, {{A, 2}}},
        {"a target with no coin", [](MatchSetup& f) { BCoins(f, 0); }, {kDemand}, Ticks(4),
         s(M::f2f), 2, 50, {}, {}, {{A, 2}}},
        // The blocks.
        {"a farmande block", nullptr, {kDemand}, kFarmandeBlock, s(M::f4), 2, 50, {}, {"f4F"}, {}},
        {"a safir block", nullptr, {kDemand}, kSafirBlock, s(M::f9), 2, 50, {}, {"f4F"}, {}},
        {"another seat blocks for the target", nullptr, {kDemand}, {M::f3, "", C}, {}, 2, 50, {}, {"f1"}, {}},
        {"a safir block with no demand open", nullptr, {}, kSafirBlock, {}, 2, 50, {}, {}, {}},
        {"the demander accepts the block", nullptr, {kDemand, kFarmandeBlock}, {M::f5, "", A},
         s(M::f_acceptUserTurnerCrossGame), 2, 50, {}, {}, {{B, 6}}},
        {"another seat accepts the block", nullptr, {kDemand, kFarmandeBlock}, {M::f5, "", C},
         {}, 2, 50, {}, {"f4F"}, {}},
        {"the block unanswered", nullptr, {kDemand, kSafirBlock}, Ticks(4),
         s(M::f_acceptUserTurnerCrossGame), 2, 50, {}, {}, {{B, 6}}},
        // The challenges of a block test the role it claimed.
        {"a true farmande block challenged", nullptr, {kDemand, kFarmandeBlock}, {M::f6, C, C},
         s(M::f13), 2, 50, {C}, {"f13F"}, {}},
        {"a safir block challenged with 707", BHoldsNoFarmande, {kDemand, kSafirBlock}, {M::f6, C, C},
         s(M::f13safir), 2, 50, {C}, {"f13F"}, {}},
        {"a farmande block challenged with 713", BHoldsNoSafir, {kDemand, kFarmandeBlock}, {M::f10, C, C},
         s(M::f13), 2, 50, {C}, {"f13F"}, {}},
        {"a bluffed safir block challenged", BHoldsNoSafir, {kDemand, kSafirBlock}, {M::f10, C, C},
         s(M::f12safir), 4, 50, {B}, {"f12F"}, {}},
        {"a bluffed farmande block challenged", BHoldsNoFarmande, {kDemand, kFarmandeBlock}, {M::f6, C, C},
         s(M::f12), 4, 50, {B}, {"f12F"}, {}},
        {"a block challenged by the blocker", nullptr, {kDemand, kFarmandeBlock}, {M::f6, B, B},
         {}, 2, 50, {}, {"f4F"}, {}},
        {"the block's wrong challenger's card", nullptr, {kDemand, kFarmandeBlock, {M::f6, C, C}},
         {M::f13, C + ",1", C}, s(M::f13_5), 2, 50, {}, {}, {{B, 6}}},
        {"the block's wrong challenger's card by default", nullptr, {kDemand, kFarmandeBlock, {M::f6, C, C}},
         Ticks(4), s(M::f13_5), 2, 50, {}, {}, {{B, 6}}},
        {"the false blocker's card", BHoldsNoFarmande, {kDemand, kFarmandeBlock, {M::f6, C, C}},
         {M::f12, B + ",3", B}, s(M::f12_5), 4, 50, {}, {}, {{A, 2}, {C, 5}}},
        {"the false blocker's card by default", BHoldsNoFarmande, {kDemand, kFarmandeBlock, {M::f6, C, C}},
         Ticks(4), s(M::f12_5), 4, 50, {}, {}, {{A, 2}, {C, 5}}},
        {"a false blocker's card from the challenger", BHoldsNoFarmande, {kDemand, kFarmandeBlock, {M::f6, C, C}},
         {M::f12, C + ",1", C}, {}, 4, 50, {B}, {"f12F"}, {}},
        // The challenge of the demand.
        {"a bluffed demand challenged", nullptr, {kDemand}, {M::f11, C, C}, s(M::f7), 2, 50, {A}, {"f7F"}, {}},
        {"the false demander's card", nullptr, {kDemand, {M::f11, C, C}}, {M::f7, A + ",0", A},
         s(M::f7_5), 2, 50, {}, {}, {{C, 5}}},
        {"the false demander's card by default", nullptr, {kDemand, {M::f11, C, C}}, Ticks(4),
         s(M::f7_5), 2, 50, {}, {}, {{C, 5}}},
        {"a true demand challenged", AHoldsFarmande, {kDemand}, {M::f11, C, C}, s(M::f8), 4, 50, {C}, {"f8F"}, {}},
        {"the demand's wrong challenger's card", AHoldsFarmande, {kDemand, {M::f11, C, C}}, {M::f8, C + ",1", C},
         s(M::f8_5), 4, 50, {}, {}, {{A, 2}}},
        {"the demand's wrong challenger's card by default", AHoldsFarmande, {kDemand, {M::f11, C, C}},
         Ticks(4), s(M::f8_5), 4, 50, {}, {}, {}},
        {"a demand challenged by the demander", nullptr, {kDemand}, {M::f11, A, A}, {}, 2, 50, {}, {"f1"}, {}},
        {"a challenge after the demand was paid", nullptr, {kDemand, Ticks(4)}, {M::f11, C, C},
         {}, 4, 50, {}, {}, {{A, 2}}},
        {"a second challenge of the demand", nullptr, {kDemand, {M::f11, C, C}}, {M::f11, D, D},
         {}, 2, 50, {A}, {"f7F"}, {}},
    };
    // The table is static, so the returned reference stays valid after the call.
    return cases;
}
// clang-format on

TEST(FarmandeTable, EveryRequestAndTimeOut) {
    for (const Case& c : Cases()) {
        // The checks run in a helper shared by the rows, so a failure there would not tell which
        // row it belongs to without this name.
        SCOPED_TRACE(c.name);
        // A row's figures count from a new match, with 2 coins for A and 50 in the bank. Earlier
        // moves must therefore be listed in the row's own steps.
        RunCase(c);
    }
}

}  // namespace
