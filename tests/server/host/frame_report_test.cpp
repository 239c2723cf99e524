// The load runs' frame report: one line per interval with the count, the longest
// frame and the 99 % bound.
#include "server/host/frame_report.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameReport, OneLinePerIntervalWithTheLongestFrameAndThe99PercentBound) {
    server::FrameReport report(10);
    // 99 short frames of 0.32 ms and one of 4.2 ms within the first ten seconds.
    double now = 0;
    for (int i = 0; i < 99; ++i) {
        EXPECT_EQ(report.frameEnded(now, 0.00032), std::nullopt);
        now += 0.05;
    }
    EXPECT_EQ(report.frameEnded(now, 0.0042), std::nullopt);
    const auto line = report.frameEnded(10.0, 0.0001);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "frames 101: longest 4.20 ms, 99% within 0.35 ms");

    // The next interval starts empty.
    EXPECT_EQ(report.frameEnded(15.0, 0.00061), std::nullopt);
    EXPECT_EQ(report.frameEnded(20.0, 0.00061), "frames 2: longest 0.61 ms, 99% within 0.65 ms");
}

TEST(FrameReport, AFrameBeyondTheBucketsCountsAsItsOwnLength) {
    server::FrameReport report(1);
    EXPECT_EQ(report.frameEnded(0, 0.120), std::nullopt);
    EXPECT_EQ(report.frameEnded(1, 0.080), "frames 2: longest 120.00 ms, 99% within 120.00 ms");
    // After a pause longer than an interval the next one starts from the pause's end.
    EXPECT_EQ(report.frameEnded(5.5, 0.00101), "frames 1: longest 1.01 ms, 99% within 1.05 ms");
    EXPECT_EQ(report.frameEnded(6.0, 0.00101), std::nullopt);
}

}  // namespace
