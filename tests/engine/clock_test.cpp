/*
 * Checks the frame clocks and the Unix clocks on their own, without an engine. The fake clocks are
 * held to exact values, while the steady and system clocks, which follow real time, are held only
 * to bounds and to relations between successive readings.
 */
#include <gtest/gtest.h>

#include "engine/clock.h"

namespace engine {
namespace {

TEST(FakeFrameClock, EveryFrameAdvancesByTheLatestStep) {
    FakeFrameClock clock(0.5);
    EXPECT_EQ(clock.frameCount(), 0u);
    EXPECT_EQ(clock.now(), 0.0);
    clock.beginFrame();
    EXPECT_EQ(clock.frameCount(), 1u);
    EXPECT_EQ(clock.now(), 0.5);
    EXPECT_EQ(clock.deltaTime(), 0.5);
    clock.setStep(0.25);
    clock.beginFrame();
    EXPECT_EQ(clock.frameCount(), 2u);
    // The first step of 0.5 plus the new 0.25; both are exact in binary, so plain equality works.
    EXPECT_EQ(clock.now(), 0.75);
    EXPECT_EQ(clock.deltaTime(), 0.25);
}

TEST(SteadyFrameClock, NeverGoesBackAndCountsFrames) {
    SteadyFrameClock clock;
    double last = clock.now();
    for (std::uint64_t i = 1; i <= 100; ++i) {
        clock.beginFrame();
        EXPECT_EQ(clock.frameCount(), i);
        EXPECT_GE(clock.now(), last);
        EXPECT_GE(clock.deltaTime(), 0.0);
        EXPECT_DOUBLE_EQ(clock.now() - last, clock.deltaTime());
        last = clock.now();
    }
}

TEST(UnixClocks, FakeHoldsItsTimeAndSystemIsRecent) {
    FakeUnixClock fake(1000);
    fake.advance(5);
    EXPECT_EQ(fake.nowSeconds(), 1005);
    fake.set(42);
    EXPECT_EQ(fake.nowSeconds(), 42);
    EXPECT_GT(SystemUnixClock().nowSeconds(), 1'600'000'000);  // after September 2020
}

}  // namespace
}  // namespace engine
