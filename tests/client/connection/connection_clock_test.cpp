// The server clock: a one-second tick on the frame clock, corrected by the replies.
#include <gtest/gtest.h>

#include "tests/client/support/client_test_support.h"

namespace {

using client_testing::ClientFixture;

// Also checks the form of each time request it counts: unreliable channel and no data. The count
// covers everything sent since the last clear, so a caller that wants one frame's requests must
// clear first.
int timeRequests(const ClientFixture& f) {
    int n = 0;
    for (const auto& frame : f.network.sent) {
        if (frame.message && frame.message->oprator == 20) {
            EXPECT_EQ(frame.channel, platform::Channel::Unreliable);
            EXPECT_FALSE(frame.message->data.has_value());
            ++n;
        }
    }
    return n;
}

TEST(ServerClock, AsksAtEveryTickUntilTheFirstAnswer) {
    ClientFixture f(1.0);  // one tick per frame
    f.connectAndClear();
    f.frames(5);
    // Zero means the time is not known yet. It must not count up from there, even though five
    // ticks have passed.
    EXPECT_EQ(f.connection->serverUnixTime, "0");
    EXPECT_EQ(timeRequests(f), 5);
}

TEST(ServerClock, OnceKnownCountsOnAndAsksAtEveryTwentiethCounterValue) {
    ClientFixture f(1.0);
    f.connectAndClear();
    f.dispatch(20, "1700000000");
    ASSERT_EQ(f.connection->serverUnixTime, "1700000000");
    // Drive the counter through one whole turn and a bit, tick by tick.
    f.connection->counterServerTimer = 0;
    std::vector<int> askedAt;
    // The counter takes the 219 values 0 to 218, so 230 ticks make one full turn and eleven more.
    // That is why 0 appears twice in the list, and why the clock ends 230 seconds on with no reply
    // in between.
    for (int tick = 0; tick < 230; ++tick) {
        // Read before the frame, because the tick decides by the current value and then moves it
        // on.
        const int counter = f.connection->counterServerTimer;
        f.clearSent();
        f.frames(1);
        if (timeRequests(f) > 0)
            askedAt.push_back(counter);
    }
    EXPECT_EQ(askedAt, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 0}));
    EXPECT_EQ(f.connection->serverUnixTime, "1700000230");
}

TEST(ServerClock, AReplyAtTheTopOfTheRangeStopsCountingInsteadOfOverflowing) {
    ClientFixture f(1.0);
    f.connectAndClear();
    // This is the largest signed 64-bit value, so one more second would overflow. Two ticks must
    // leave it unchanged.
    f.dispatch(20, "9223372036854775807");
    f.frames(2);
    EXPECT_EQ(f.connection->serverUnixTime, "9223372036854775807");
}

TEST(ServerClock, CounterWrapsFrom218ToZero) {
    ClientFixture f(1.0);
    f.connectAndClear();
    f.connection->counterServerTimer = 218;
    f.frames(1);
    EXPECT_EQ(f.connection->counterServerTimer, 0);
}

TEST(ServerClock, AtMostOneTickPerFrameAfterAStall) {
    ClientFixture f(0.05);
    f.connectAndClear();
    f.dispatch(20, "1000");
    // Five ticks fall due in this one frame, but only one is made: 1000 becomes 1001. The other
    // four follow in the next four short frames, and after 1005 nothing is owed.
    f.frameClock.setStep(5.0);  // one long frame
    f.frames(1);
    EXPECT_EQ(f.connection->serverUnixTime, "1001");
    f.frameClock.setStep(0.001);  // the missed ticks follow one per frame
    f.frames(4);
    EXPECT_EQ(f.connection->serverUnixTime, "1005");
    f.frames(3);
    EXPECT_EQ(f.connection->serverUnixTime, "1005");
}

TEST(ServerClock, TheReplyOverwritesAndKeepsCountingPast2038) {
    ClientFixture f(1.0);
    f.connectAndClear();
    // The largest signed 32-bit value: the next tick must go past it without wrapping. The second
    // reply then sets the clock back by years and is accepted.
    f.dispatch(20, "2147483647");
    f.frames(1);
    EXPECT_EQ(f.connection->serverUnixTime, "2147483648");
    f.dispatch(20, "1700000000");  // a jump is taken as it is
    EXPECT_EQ(f.connection->serverUnixTime, "1700000000");
}

TEST(ServerClock, AReplyThatIsNoNumberChangesNothing) {
    ClientFixture f(1.0);
    f.connectAndClear();
    f.dispatch(20, "1700000000");
    // The whole text must be a number that fits: trailing letters, a leading space, a fraction and
    // an overflow are each refused. No frame runs in between, so the clock has no tick to hide a
    // change.
    for (const char* bad : {"", "abc", "17x", " 17", "1.5", "99999999999999999999999"}) {
        f.dispatch(20, std::string(bad));
        EXPECT_EQ(f.connection->serverUnixTime, "1700000000") << bad;
    }
    // A reply with no data at all is treated like an unreadable one.
    f.dispatch(20, std::nullopt);
    EXPECT_EQ(f.connection->serverUnixTime, "1700000000");
}

}  // namespace
