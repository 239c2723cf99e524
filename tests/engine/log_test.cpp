#include <gtest/gtest.h>

#include "engine/log.h"

namespace engine {
namespace {

TEST(LogCapture, CatchesWholeLines) {
    LogCapture capture;
    logLine("first line");
    logLine("second");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first line", "second"}));
    EXPECT_TRUE(capture.contains("line"));
    EXPECT_FALSE(capture.contains("third"));
}

TEST(LogCapture, NewestCaptureReceivesAndTheOuterOneResumes) {
    LogCapture outer;
    logLine("a");
    {
        LogCapture inner;
        logLine("b");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"b"});
    }
    logLine("c");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"a", "c"}));
}

TEST(LogCapture, LoudCaptureStillPrints) {
    ::testing::internal::CaptureStdout();
    {
        LogCapture loud(false);
        logLine("shown");
        EXPECT_TRUE(loud.contains("shown"));
    }
    {
        LogCapture quiet;
        logLine("hidden");
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "shown\n");
}

}  // namespace
}  // namespace engine
