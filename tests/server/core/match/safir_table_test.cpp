// The `safir` claim as one table: the claim, its exchange with the deck, the challenge
// and the card each side proven wrong gives up. A holds no `safir` unless he is given
// one; the deck is "2,5,8,11,14", so an unchallenged claim offers A the cards 2 and 5.
#include "tests/server/core/match/turn_table_support.h"

namespace {

using namespace match_test;

/// A holds the `safir` 9 (B has A's 3 instead).
void AHoldsSafir(MatchSetup& f) {
    f.room->inRoomUserDatas[0].cardInHand = "0,9";
    f.room->inRoomUserDatas[1].cardInHand = "6,3";
}

const Step kClaim{NetMsg_Main::s1, A, A};
const Step kChallenge{NetMsg_Main::s4, C, C};
const Step kExpire = Ticks(4);
const Step kKeepDeckTop{NetMsg_Main::s3, ";2,5", A};

// clang-format off
const std::vector<Case>& Cases() {
    using M = NetMsg_Main;
    const auto s = [](M m) { return std::vector<int>{codeOf(m)}; };
    static const std::vector<Case> cases = {
        // name; arrange; steps before; the step; codes seen; A's coins; bank; debts; open; experience
        // The claim.
        {"a claim", nullptr, {}, kClaim, s(M::s2), 2, 50, {}, {"s3"}, {}},
        {"a claim out of turn", nullptr, {}, {M::s1, B, B}, {}, 2, 50, {}, {}, {}},
        {"a claim while an action runs", nullptr, {kClaim}, kClaim, {}, 2, 50, {}, {"s3"}, {}},
        {"a claim under the ten-coin duty", [](MatchSetup& f) { f.room->inRoomUserDatas[0].coin = 10; },
         {}, kClaim, {}, 10, 50, {}, {}, {}},
        // The exchange of an unchallenged claim.
        {"the claim unchallenged", nullptr, {kClaim}, kExpire, s(M::s3), 2, 50, {}, {"s3F"}, {}},
        {"the exchange chosen", nullptr, {kClaim, kExpire}, kKeepDeckTop, s(M::s3End), 2, 50, {}, {},
         {{A, 2}}},
        {"the exchange not chosen in time", nullptr, {kClaim, kExpire}, Ticks(4), s(M::s3End), 2, 50,
         {}, {}, {{A, 2}}},
        {"an exchange from another seat", nullptr, {kClaim, kExpire}, {M::s3, ";6,9", B}, {}, 2, 50,
         {}, {"s3F"}, {}},
        {"an exchange before it is offered", nullptr, {kClaim}, kKeepDeckTop, {}, 2, 50, {}, {"s3"}, {}},
        {"a late exchange", nullptr, {kClaim, kExpire, kKeepDeckTop}, {M::s3, ";2,5", A}, {}, 2, 50,
         {}, {}, {{A, 2}}},
        {"an exchange with nothing open", nullptr, {}, kKeepDeckTop, {}, 2, 50, {}, {}, {}},
        // The challenge.
        {"a bluffed claim challenged", nullptr, {kClaim}, kChallenge, s(M::s7), 2, 50, {A}, {"s7"}, {}},
        {"a true claim challenged", AHoldsSafir, {kClaim}, kChallenge, s(M::s6), 2, 50, {C},
         {"s6", "s6c", "s6r"}, {}},
        {"a challenge by the claimer", nullptr, {kClaim}, {M::s4, A, A}, {}, 2, 50, {}, {"s3"}, {}},
        {"a challenge after the claim expired", nullptr, {kClaim, kExpire}, kChallenge, {}, 2, 50, {},
         {"s3F"}, {}},
        {"a second challenge", nullptr, {kClaim, kChallenge}, {M::s4, D, D}, {}, 2, 50, {A}, {"s7"}, {}},
        // A false claim: the claimer's card.
        {"the false claimer's card", nullptr, {kClaim, kChallenge}, {M::s7, A + ",0", A}, s(M::s7_5),
         2, 50, {}, {}, {{C, 5}}},
        {"the false claimer's card by default", nullptr, {kClaim, kChallenge}, Ticks(4), s(M::s7_5),
         2, 50, {}, {}, {{C, 5}}},
        {"a false claimer's card from the challenger", nullptr, {kClaim, kChallenge},
         {M::s7, C + ",1", C}, {}, 2, 50, {A}, {"s7"}, {}},
        {"a late card of the false claimer", nullptr, {kClaim, kChallenge, {M::s7, A + ",0", A}},
         {M::s7, A + ",3", A}, {}, 2, 50, {}, {}, {{C, 5}}},
        {"a false claimer's card with nothing open", nullptr, {}, {M::s7, A + ",0", A}, {}, 2, 50,
         {}, {}, {}},
        // A true claim: the challenger's card, the claimer's exchange, the window.
        {"the wrong challenger's card", AHoldsSafir, {kClaim, kChallenge}, {M::s6r, C + ",1", C}, {},
         2, 50, {}, {"s6", "s6c"}, {}},
        {"the wrong challenger's card from the claimer", AHoldsSafir, {kClaim, kChallenge},
         {M::s6r, A + ",0", A}, {}, 2, 50, {C}, {"s6", "s6c", "s6r"}, {}},
        {"a late card of the wrong challenger", AHoldsSafir,
         {kClaim, kChallenge, {M::s6r, C + ",1", C}}, {M::s6r, C + ",12", C}, {}, 2, 50, {},
         {"s6", "s6c"}, {}},
        {"the window with nothing answered", AHoldsSafir, {kClaim, kChallenge}, Ticks(4), s(M::s6_9),
         2, 50, {}, {}, {{A, 2}}},
        {"the window after the challenger's card", AHoldsSafir,
         {kClaim, kChallenge, {M::s6r, C + ",1", C}}, Ticks(4), s(M::s6_9), 2, 50, {}, {}, {{A, 2}}},
        {"a card of the wrong challenger with nothing open", nullptr, {}, {M::s6r, C + ",1", C}, {},
         2, 50, {}, {}, {}},
        {"the false claimer's card after a true claim", AHoldsSafir, {kClaim, kChallenge},
         {M::s7, A + ",0", A}, {}, 2, 50, {C}, {"s6", "s6c", "s6r"}, {}},
    };
    return cases;
}
// clang-format on

TEST(SafirTable, EveryRequestAndTimeOut) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}

}  // namespace
