// The card-loss prompt: the automatic answer of a last card, a tap answering at once,
// and each owed loss sent once under its own code.
#include <gtest/gtest.h>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using client::TypeOfDelete;
using protocol::NetMsg_Main;

/// A started match in which a strako of the first player hits the local player,
/// who holds `myHand`.
void StrakoOnMe(MatchFixture& f, const std::string& myHand) {
    f.Deal(FiveSeatDeal());
    f.Start();
    // Drops what the start of the match sent, so later counts hold just the answers to the hit.
    f.clearSent();
    f.Game(NetMsg_Main::strako2,
           State({Seat(kIds[0], 1, "-1,-1"), Seat(kIds[1], 2, "-1,-1"), Seat(kMe, 2, myHand),
                  Seat(kIds[3], 2, "-1,-1"), Seat(kIds[4], 2, "-1,-1")},
                 0, 1, kMe, "0", kIds[0]));
}

int CountSent(const MatchFixture& f, NetMsg_Main code) {
    int n = 0;
    for (const auto& m : f.sent())
        n += m.oprator == protocol::code(code);
    return n;
}

// The checks sit just before and after each moment. At 4.4 seconds nothing is owed, and at 4.6 the
// prompt is up. At 8.4 nothing has been sent, and at 8.7 the answer due at 4.5 + 4 has gone.
TEST(CardLossTest, ALastCardGoesByItselfFourSecondsAfterThePrompt) {
    MatchFixture f;
    StrakoOnMe(f, "10");
    f.runFor(4.4);
    EXPECT_EQ(f.game().Operation(), TypeOfDelete::none);
    f.runFor(0.2);  // the hit, 4.5 s after 801
    EXPECT_EQ(f.game().Operation(), TypeOfDelete::strako2);
    EXPECT_EQ(f.board.panel, "DeleteOneCart");
    f.runFor(3.8);
    EXPECT_EQ(CountSent(f, NetMsg_Main::strako2), 0);
    f.runFor(0.3);  // 8.5 s after 801
    ASSERT_EQ(CountSent(f, NetMsg_Main::strako2), 1);
    EXPECT_EQ(f.sent().back().data.value_or(""), "room1," + kMe + ",10");
    // Sending clears what is owed, which is what keeps a later tap or timer from sending the loss
    // again.
    EXPECT_EQ(f.game().Operation(), TypeOfDelete::none);
}

TEST(CardLossTest, ATapFirstIsSentOnceAndTheAutomaticAnswerSendsNothing) {
    MatchFixture f;
    StrakoOnMe(f, "10");
    // Five seconds is after the prompt at 4.5 and before the automatic answer at 8.5, so the tap
    // comes first.
    f.runFor(5.0);
    f.game().DoRemoveCartAndSayToServerThisCart("10");
    f.game().DoRemoveCartAndSayToServerThisCart("10");
    // Runs on to 10 seconds, past the moment of the automatic answer.
    f.runFor(5.0);
    EXPECT_EQ(CountSent(f, NetMsg_Main::strako2), 1);
}

TEST(CardLossTest, TwoCardsWaitForATapAndOnlyAnOwnCardIsTaken) {
    MatchFixture f;
    StrakoOnMe(f, "4,10");
    // Well past 8.5 seconds: with two cards left, no card is chosen for the player.
    f.runFor(12.0);
    EXPECT_EQ(CountSent(f, NetMsg_Main::strako2), 0);
    f.game().DoRemoveCartAndSayToServerThisCart("-1");  // a marker is no card
    f.game().DoRemoveCartAndSayToServerThisCart("7");   // not in the hand
    EXPECT_EQ(CountSent(f, NetMsg_Main::strako2), 0);
    // The refused taps must have left the loss owed, or this valid one would send nothing.
    f.game().DoRemoveCartAndSayToServerThisCart("4");
    ASSERT_EQ(CountSent(f, NetMsg_Main::strako2), 1);
    EXPECT_EQ(f.sent().back().data.value_or(""), "room1," + kMe + ",4");
}

// One match serves all cases, with the owed loss set by hand each time instead of being played
// out. Card 4 must be in the dealt hand, and sending does not take it out, as the same card is
// accepted again in the next case.
TEST(CardLossTest, EveryOwedLossIsSentUnderItsOwnCode) {
    const std::vector<std::pair<TypeOfDelete, NetMsg_Main>> cases = {
        {TypeOfDelete::c8_1, NetMsg_Main::c8_1},
        {TypeOfDelete::c8_2, NetMsg_Main::c8_2},
        {TypeOfDelete::b8_1, NetMsg_Main::b8_1},
        {TypeOfDelete::b8_2, NetMsg_Main::b8_2},
        {TypeOfDelete::a2_accept, NetMsg_Main::a2_accept},
        {TypeOfDelete::a5, NetMsg_Main::a5},
        {TypeOfDelete::a6_2_A, NetMsg_Main::a6_2_A},
        {TypeOfDelete::a6_2_C, NetMsg_Main::a6_2_C},
        {TypeOfDelete::a11, NetMsg_Main::a11},
        {TypeOfDelete::s6r, NetMsg_Main::s6r},
        {TypeOfDelete::s7, NetMsg_Main::s7},
        {TypeOfDelete::f7, NetMsg_Main::f7},
        {TypeOfDelete::f8, NetMsg_Main::f8},
        {TypeOfDelete::f12, NetMsg_Main::f12},
        {TypeOfDelete::f13, NetMsg_Main::f13},
        {TypeOfDelete::strako2, NetMsg_Main::strako2},
    };
    MatchFixture f;
    f.Deal(FiveSeatDeal());
    f.Start();
    for (const auto& [owed, code] : cases) {
        SCOPED_TRACE(protocol::code(code));
        // Each case counts its own messages from zero, so exactly one must follow.
        f.clearSent();
        f.game().Operation() = owed;
        f.game().DoRemoveCartAndSayToServerThisCart("4");
        ASSERT_EQ(f.sent().size(), 1u);
        EXPECT_EQ(f.sent()[0].oprator, protocol::code(code));
        EXPECT_EQ(f.sent()[0].data.value_or(""), "room1," + kMe + ",4");
        // The first tap has cleared the owed loss, so the repeat must add no message.
        f.game().DoRemoveCartAndSayToServerThisCart("4");
        EXPECT_EQ(f.sent().size(), 1u);
    }
    // These two have no message for a card loss. A tap sends nothing, yet it still resets the
    // state, so `s6c` also ends as `none`.
    for (TypeOfDelete nothing : {TypeOfDelete::none, TypeOfDelete::s6c}) {
        f.clearSent();
        f.game().Operation() = nothing;
        f.game().DoRemoveCartAndSayToServerThisCart("4");
        EXPECT_TRUE(f.sent().empty());
        EXPECT_EQ(f.game().Operation(), TypeOfDelete::none);
    }
}

}  // namespace
}  // namespace match_testing
