/*
 * Exercises routines, the coroutines a component owns: when they start, when a wait resumes and
 * what ends them. Host supplies the bodies and stamps each step with the frame number, so an
 * expected list states order and timing together. A body runs to its first wait inside
 * startRoutine(), and its later steps come after a frame's updates, in start order. FrameGuard
 * flags tell a freed coroutine from one that merely no longer resumes. Lists and flags are
 * declared before the engine, since a routine still waiting at the end of a test may write to them
 * during teardown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "event_log.h"

namespace engine {
namespace {

using testing::Events;
using testing::FakeEngine;

/// Sets a flag when the routine frame holding it is destroyed.
struct FrameGuard {
    bool& destroyed;
    // Runs when the body finishes or throws, and also when a coroutine suspended in the guard's
    // scope is destroyed.
    ~FrameGuard() { destroyed = true; }
};

/// A bare component whose routines write "<step>@<frame>" into one list.
class Host : public Component {
  public:
    explicit Host(Events& events) : events_(events) {}
    void update() override { events_.push_back("update@" + frame()); }
    void onDestroy() override { ++destroyCount; }

    std::string frame() const { return std::to_string(frameClock().frameCount()); }
    void mark(const std::string& step) { events_.push_back(step + "@" + frame()); }

    // Takes its parameters by value so that the coroutine keeps its own copies. Callers pass
    // temporaries, which are gone by the time the body resumes, so references would dangle after
    // the first wait.
    Routine waits(std::string name, std::vector<double> seconds) {
        mark(name + ".begin");
        for (double s : seconds) {
            co_await WaitSeconds{s};
            mark(name);
        }
    }
    Routine everyFrame(std::string name, bool& frameGone) {
        FrameGuard guard{frameGone};
        for (;;) {
            co_await NextFrame{};
            mark(name);
        }
    }
    // destroy() can't free the coroutine that is calling it. The step runs on to its next co_await
    // and the routine ends there, so the last mark is not reached.
    Routine destroysItself(bool& frameGone) {
        FrameGuard guard{frameGone};
        co_await NextFrame{};
        destroy();
        mark("after destroy");  // the current step still finishes
        co_await NextFrame{};
        mark("never");
    }
    Routine stopsAll(bool& frameGone, bool restart) {
        FrameGuard guard{frameGone};
        co_await NextFrame{};
        stopAllRoutines();
        // Only routines that exist at the time of the stop are ended; one started afterwards in
        // the same step is kept.
        if (restart)
            startRoutine(waits("restarted", {0.0}));
        mark("after stop");
        co_await NextFrame{};
        mark("never");
    }
    // The co_await makes this a coroutine on both paths, so even the early throw happens when
    // startRoutine() runs the body and not when throws(true) is called.
    Routine throws(bool beforeFirstWait) {
        if (beforeFirstWait)
            throw std::runtime_error("early boom");
        co_await NextFrame{};
        mark("throwing");
        throw std::runtime_error("boom");
    }
    Routine starter() {
        mark("outer.begin");
        // The inner routine runs to its own first wait within this call, so inner.begin falls
        // between the two outer marks.
        startRoutine(waits("inner", {0.0}));
        mark("outer.after start");
        co_await NextFrame{};
        mark("outer");
    }

    int destroyCount = 0;

  private:
    Events& events_;
};

TEST(Routine, RunsToItsFirstWaitInsideStartRoutineThenAfterTheUpdates) {
    Events events;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.waits("r", {0.0, 0.0}));
    EXPECT_EQ(events, Events{"r.begin@0"});
    EXPECT_EQ(host.activeRoutines(), 1u);
    fake.frames(3);
    // A wait of 0.0 still costs a frame, so the two waits resume in frames 1 and 2 and not
    // together in frame 1.
    EXPECT_EQ(events, (Events{"r.begin@0", "update@1", "r@1", "update@2", "r@2", "update@3"}));
    EXPECT_EQ(host.activeRoutines(), 0u);
}

struct WaitCase {
    std::uint64_t startFrame;  // 0: before the first frame; else during that frame's update
    double seconds;
    std::uint64_t resumeFrame;
};

/// Starts one wait in the given frame and notes the frame it resumes in.
class WaitProbe : public Component {
  public:
    explicit WaitProbe(WaitCase c) : case_(c) {}
    void awake() override {
        if (case_.startFrame == 0)
            startRoutine(wait());
    }
    void update() override {
        // Never true for a startFrame of 0, because the count is already 1 in the first update;
        // awake() handles that case.
        if (frameClock().frameCount() == case_.startFrame)
            startRoutine(wait());
    }
    // Stays 0 if the wait never resumes, a value no case expects.
    std::uint64_t resumedIn = 0;

  private:
    Routine wait() {
        co_await WaitSeconds{case_.seconds};
        resumedIn = frameClock().frameCount();
    }
    WaitCase case_;
};

class RoutineWait : public ::testing::TestWithParam<WaitCase> {};

// Frames are 0.5 s apart: frame n runs at n * 0.5 s.
TEST_P(RoutineWait, ResumesOnTheFirstFrameThatReachesTheTime) {
    FakeEngine fake(0.5);
    WaitProbe& probe = fake.engine.activeScene().add<WaitProbe>(GetParam());
    // One frame more than the latest resume expected below, which is frame 7.
    fake.frames(8);
    EXPECT_EQ(probe.resumedIn, GetParam().resumeFrame);
}

// Due time is the start frame's time plus the wait. {0, 1.2} is due at 1.2 s: frame 2 at 1.0 s is
// too early, so frame 3 at 1.5 s resumes it. {2, 2.5} starts at 1.0 s and is due at 3.5 s, exactly
// frame 7. {1, 0.0} is due at once but still waits for frame 2.
INSTANTIATE_TEST_SUITE_P(HalfSecondFrames, RoutineWait,
                         ::testing::Values(WaitCase{0, 0.0, 1}, WaitCase{0, 0.5, 1},
                                           WaitCase{0, 1.0, 2}, WaitCase{0, 1.2, 3},
                                           // started during an update: never the same frame
                                           WaitCase{1, 0.0, 2}, WaitCase{1, 0.5, 2},
                                           WaitCase{1, 0.6, 3}, WaitCase{2, 1.0, 4},
                                           WaitCase{2, 2.5, 7}));

TEST(Routine, SuccessiveWaitsCountFromTheFrameTheyStartIn) {
    Events events;
    FakeEngine fake(0.5);
    Host& host = fake.engine.activeScene().add<Host>(events);
    fake.engine.frame();
    events.clear();
    // Started after frame 1, at 0.5 s. The waits come due at 1.0 s (frame 2), 1.5 s (frame 3) and
    // 2.5 s (frame 5); the final 0.0 then takes one more frame, frame 6.
    host.startRoutine(host.waits("w", {0.5, 0.5, 1.0, 0.0}));
    fake.frames(5);
    EXPECT_EQ(events, (Events{"w.begin@1", "update@2", "w@2", "update@3", "w@3", "update@4",
                              "update@5", "w@5", "update@6", "w@6"}));
}

TEST(Routine, RoutinesDueInOneFrameResumeInStartOrderWhateverTheirWakeTimes) {
    Events events;
    FakeEngine fake(1.0);
    Host& host = fake.engine.activeScene().add<Host>(events);
    // All three come due in frame 1; the latest waker was started first.
    host.startRoutine(host.waits("late", {0.9, 1.0}));
    // Due at 0.1 s, it resumes in frame 1 at 1.0 s; the 3 s wait that begins there ends in frame
    // 4.
    host.startRoutine(host.waits("early", {0.1, 3.0}));
    host.startRoutine(host.waits("middle", {0.5, 1.0}));
    events.clear();
    fake.frames(4);
    EXPECT_EQ(events, (Events{"update@1", "late@1", "early@1", "middle@1", "update@2", "late@2",
                              "middle@2", "update@3", "update@4", "early@4"}));
}

TEST(Routine, FrameTimeThatStandsStillStillMovesNextFrameWaits) {
    Events events;
    bool frameGone = false;
    // With a step of 0 the time never reaches 0.1 s, so the timed wait stays pending, while
    // NextFrame depends on frames passing and not on time.
    FakeEngine fake(0.0);
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.everyFrame("tick", frameGone));
    host.startRoutine(host.waits("timed", {0.1}));
    events.clear();
    fake.frames(3);
    EXPECT_EQ(events, (Events{"update@1", "tick@1", "update@2", "tick@2", "update@3", "tick@3"}));
    EXPECT_EQ(host.activeRoutines(), 2u);
}

TEST(Routine, ManyWaitingRoutinesResumeOnlyWhenDue) {
    Events events;
    FakeEngine fake(1.0);
    Host& host = fake.engine.activeScene().add<Host>(events);
    // Routine i waits i seconds; frame n resumes exactly the one started n-th.
    for (int i = 1; i <= 50; ++i)
        host.startRoutine(host.waits("w" + std::to_string(i), {static_cast<double>(i)}));
    events.clear();
    fake.frames(3);
    EXPECT_EQ(events, (Events{"update@1", "w1@1", "update@2", "w2@2", "update@3", "w3@3"}));
    EXPECT_EQ(host.activeRoutines(), 47u);
    host.stopAllRoutines();
    EXPECT_EQ(host.activeRoutines(), 0u);
    events.clear();
    // Runs well past the longest wait of 50 s, so a routine that survived the stop would have left
    // a "w" mark.
    fake.frames(60);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e[0] == 'w'; }));
}

TEST(Routine, DestroyingTheOwnerEndsItsRoutinesAtOnce) {
    Events events;
    bool frameGone = false;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.everyFrame("tick", frameGone));
    fake.frames(2);
    // No routine is running between frames, so the suspended coroutine can be freed inside this
    // call, without waiting for the frame's end.
    host.destroy();
    EXPECT_TRUE(frameGone);
    EXPECT_EQ(host.activeRoutines(), 0u);
    events.clear();
    fake.frames(2);
    EXPECT_TRUE(events.empty());
}

TEST(Routine, SelfDestroyFromInsideTheRoutineFinishesTheStepAndEndsIt) {
    Events events;
    bool frameGone = false;
    bool siblingGone = false;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.destroysItself(frameGone));
    host.startRoutine(host.everyFrame("sibling", siblingGone));
    // The component is removed at the end of frame 1, so the other two frames add no events. The
    // host reference is dangling from then on; the checks below use only the flags and the scene.
    fake.frames(3);
    // The sibling comes after the destroying routine in start order: it never resumes.
    EXPECT_EQ(events, (Events{"update@1", "after destroy@1"}));
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(siblingGone);
    EXPECT_EQ(fake.engine.activeScene().size(), 0u);
}

TEST(Routine, StopAllFromInsideEndsEveryRoutineButTheComponentLivesOn) {
    Events events;
    bool frameGone = false;
    bool siblingGone = false;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    // Started first so that it resumes once in frame 1, before the other routine stops them both.
    host.startRoutine(host.everyFrame("sibling", siblingGone));
    host.startRoutine(host.stopsAll(frameGone, false));
    fake.frames(3);
    EXPECT_EQ(events, (Events{"update@1", "sibling@1", "after stop@1", "update@2", "update@3"}));
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(siblingGone);
    EXPECT_EQ(host.activeRoutines(), 0u);
    EXPECT_EQ(host.destroyCount, 0);
}

TEST(Routine, RoutineStartedAfterStopAllFromInsideKeepsRunning) {
    Events events;
    bool frameGone = false;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.stopsAll(frameGone, true));
    fake.frames(2);
    // restarted.begin comes before "after stop" because the nested startRoutine() runs it at once;
    // its 0.0 wait then resumes in frame 2.
    EXPECT_EQ(events,
              (Events{"update@1", "restarted.begin@1", "after stop@1", "update@2", "restarted@2"}));
    EXPECT_TRUE(frameGone);
}

TEST(Routine, StartedFromInsideAnotherRoutine) {
    Events events;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.starter());
    EXPECT_EQ(host.activeRoutines(), 2u);
    fake.engine.frame();
    // The outer routine resumes ahead of the inner one, so a nested start ranks after the routine
    // that made it.
    EXPECT_EQ(events, (Events{"outer.begin@0", "inner.begin@0", "outer.after start@0", "update@1",
                              "outer@1", "inner@1"}));
    EXPECT_EQ(host.activeRoutines(), 0u);
}

TEST(Routine, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Events events;
    bool siblingGone = false;
    FakeEngine fake;
    LogCapture log;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.startRoutine(host.throws(false));
    host.startRoutine(host.everyFrame("sibling", siblingGone));
    EXPECT_NO_THROW(fake.frames(2));
    EXPECT_EQ(events, (Events{"update@1", "throwing@1", "sibling@1", "update@2", "sibling@2"}));
    // Comparing all captured lines, not just searching them, also shows that the failure is logged
    // once.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"routine failed: boom"});
    EXPECT_EQ(host.activeRoutines(), 1u);
    EXPECT_FALSE(siblingGone);
}

TEST(Routine, ExceptionBeforeTheFirstWaitStaysInsideStartRoutine) {
    Events events;
    FakeEngine fake;
    LogCapture log;
    Host& host = fake.engine.activeScene().add<Host>(events);
    EXPECT_NO_THROW(host.startRoutine(host.throws(true)));
    EXPECT_TRUE(log.contains("routine failed: early boom"));
    EXPECT_EQ(host.activeRoutines(), 0u);
}

TEST(Routine, DestroyedComponentDropsNewRoutinesUnrun) {
    Events events;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    host.destroy();
    // The body is not entered at all: even the mark before its first wait is missing.
    host.startRoutine(host.waits("late", {0.0}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(host.activeRoutines(), 0u);
}

TEST(Routine, UnstartedRoutineIsFreedWithoutRunning) {
    Events events;
    bool frameGone = false;
    FakeEngine fake;
    Host& host = fake.engine.activeScene().add<Host>(events);
    {
        // Calling the coroutine only creates it, suspended. Moving passes on the sole ownership
        // and leaves the source invalid, so the coroutine is freed once, by the moved-to object at
        // the end of the scope.
        Routine kept = host.everyFrame("never", frameGone);
        Routine moved = std::move(kept);
        EXPECT_FALSE(kept.valid());
        EXPECT_TRUE(moved.valid());
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(frameGone);  // the body, and so the guard, never began
}

}  // namespace
}  // namespace engine
