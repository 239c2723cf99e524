/*
 * Checks where logged lines go: to the newest live LogCapture, to stdout, and, for errors, to the
 * sink set with setErrorSink(). Errors from another thread are queued until a frame or
 * deliverQueuedErrors() hands them over, and replacing the sink drops that queue.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/log.h"
#include "event_log.h"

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
        // Passing false records the line and prints it too; the default only records, which is why
        // stdout ends up with "shown" alone.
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

// The sink is the main thread's: a line from a worker waits for the next frame and
// is then handed over on the main thread, while main-thread lines arrive at once.
TEST(ErrorSink, RunsOnlyOnTheThreadThatSetItAndGetsWorkerLinesAtTheNextFrame) {
    LogCapture quiet;
    testing::FakeEngine fake;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> received;
    std::vector<std::thread::id> callers;
    setErrorSink([&](std::string_view line) {
        received.emplace_back(line);
        callers.push_back(std::this_thread::get_id());
    });

    std::thread worker([] { logError("from the worker"); });
    // Joining first makes sure the line has been logged, so the empty list below means it was held
    // back and not merely late.
    worker.join();
    EXPECT_TRUE(received.empty()) << "a worker's line never runs the sink on the worker";
    logError("from the main thread");
    // An error from the main thread does not flush the queue, so it overtakes the worker's earlier
    // line.
    EXPECT_EQ(received, std::vector<std::string>{"from the main thread"});

    fake.frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"from the main thread", "from the worker"}));
    for (const std::thread::id caller : callers)
        EXPECT_EQ(caller, mainThread);
    EXPECT_TRUE(quiet.contains("from the worker")) << "the line is printed at once all the same";
    // The sink refers to locals of this test, so it has to be cleared before they go out of scope.
    setErrorSink({});
}

TEST(ErrorSink, ANewSinkGetsNoneOfTheLinesQueuedForTheOldOne) {
    LogCapture quiet;
    std::vector<std::string> old;
    std::vector<std::string> fresh;
    setErrorSink([&](std::string_view line) { old.emplace_back(line); });
    std::thread([] { logError("meant for the old sink"); }).join();
    setErrorSink([&](std::string_view line) { fresh.emplace_back(line); });
    // No engine runs here, so the queue is delivered by hand; a line left over from the old sink
    // would now reach the new one.
    deliverQueuedErrors();
    EXPECT_TRUE(old.empty());
    EXPECT_TRUE(fresh.empty());
    setErrorSink({});
}

}  // namespace
}  // namespace engine
