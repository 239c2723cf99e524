// The countdowns of the pop-ups that wait for a decision.
#include <gtest/gtest.h>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using protocol::NetMsg_Main;

constexpr std::int64_t kNow = 1700000000;

/// A started match on another player's turn whose two-coin request (302) opened the
/// board with a deadline `secondsLeft` after the server clock.
void BoardWithDeadline(MatchFixture& f, std::int64_t secondsLeft) {
    f.Deal(FiveSeatDeal());
    f.Start();
    f.client.connection->serverUnixTime = std::to_string(kNow);
    f.Game(NetMsg_Main::c2,
           State({Seat(kIds[0], 2, "-1,-1"), Seat(kIds[1], 2, "-1,-1"), Seat(kMe, 2, "4,10"),
                  Seat(kIds[3], 2, "-1,-1"), Seat(kIds[4], 2, "-1,-1")},
                 0, 1, "0", "0", kIds[0], "", "0", std::to_string(kNow + secondsLeft)));
}

TEST(CountdownTest, AResetShowsTwentyAndTheTickCountsToTheDeadline) {
    MatchFixture f;
    BoardWithDeadline(f, 15);
    EXPECT_EQ(f.game().popups().type12.text, "20 ثانیه");
    EXPECT_FLOAT_EQ(f.game().popups().type12.slider, 1.0f);
    // The server clock held at kNow when the countdown reads it: the connection's own
    // one-second step runs first in the frame, so it is held one second behind.
    const testing_support::FrameDriver heldClock(f.client.frameClock, [&] {
        f.client.connection->serverUnixTime = std::to_string(kNow - 1);
        f.client.frames(1);
    });
    ASSERT_TRUE(heldClock.runUntil([&] { return f.game().popups().type12.text != "20 ثانیه"; }, 5));
    EXPECT_EQ(f.game().popups().type12.text, "14 ثانیه ");
    EXPECT_NEAR(f.game().popups().type12.slider, 0.7f, 1e-6);
}

TEST(CountdownTest, APassedDeadlineFreezesTheLastCount) {
    MatchFixture f;
    BoardWithDeadline(f, 3);
    f.runFor(1.0);
    const std::string shown = f.game().popups().type12.text;
    f.client.connection->serverUnixTime = std::to_string(kNow + 10);
    f.runFor(1.0);
    EXPECT_FALSE(f.game().countdowns().active(match::PopupType::decisionBoard));
    f.client.connection->serverUnixTime = std::to_string(kNow);
    f.runFor(2.0);
    EXPECT_EQ(f.game().popups().type12.text, shown);
}

TEST(CountdownTest, ADecisionSentStopsTheCount) {
    MatchFixture f;
    BoardWithDeadline(f, 15);
    f.game().Press(match::DecisionButton::c2NotAllow);
    EXPECT_FALSE(f.game().countdowns().active(match::PopupType::decisionBoard));
    ASSERT_EQ(f.sent().size() >= 1, true);
    EXPECT_EQ(f.sent().back().oprator, protocol::code(NetMsg_Main::c4));
}

}  // namespace
}  // namespace match_testing
