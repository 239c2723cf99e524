/*
 * Pins down the order in which the engine calls component hooks and resumes routines, and when
 * added or destroyed components take effect. Components append to one shared list, the test runs
 * frames, and the whole list is compared, so an extra or missing call fails as surely as a
 * misplaced one. The list is declared before the engine in each test because components hold a
 * reference to it and still write their destroy events while the engine is torn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/log.h"

#include "event_log.h"

namespace engine {
namespace {

using testing::Events;
using testing::FakeEngine;
using testing::Recorder;

class PersistentRecorder : public Recorder {
  public:
    using Recorder::Recorder;
    void awake() override {
        Recorder::awake();
        // awake() runs inside add(), so the component is already persistent when the first frame
        // orders its starts.
        dontDestroyOnLoad();
    }
};

/// Logs a routine step one frame after its first update.
class RoutineRecorder : public Recorder {
  public:
    using Recorder::Recorder;
    void start() override {
        Recorder::start();
        startRoutine(steps());
    }

  private:
    Routine steps() {
        events_.push_back(name_ + ".routine");
        co_await NextFrame{};
        events_.push_back(name_ + ".routine");
    }
};

TEST(FrameOrder, StartsThenUpdatesPersistentFirstThenRoutines) {
    Events events;
    FakeEngine fake;
    Scene& scene = fake.engine.activeScene();
    scene.add<Recorder>(events, "a");
    scene.add<RoutineRecorder>(events, "r");
    scene.add<PersistentRecorder>(events, "p");
    scene.add<Recorder>(events, "b");
    EXPECT_EQ(events, (Events{"a.awake", "r.awake", "p.awake", "b.awake"}));

    events.clear();
    fake.engine.frame();
    // p was added third yet starts and updates first; the others keep the order they were added
    // in. r.routine directly follows r.start because startRoutine() runs the body up to its first
    // co_await before returning.
    EXPECT_EQ(events, (Events{"p.start", "a.start", "r.start", "r.routine", "b.start", "p.update",
                              "a.update", "r.update", "b.update"}));
    events.clear();
    fake.engine.frame();
    EXPECT_EQ(events, (Events{"p.update", "a.update", "r.update", "b.update", "r.routine"}));
}

/// Adds one more recorder during its first update.
class Spawner : public Recorder {
  public:
    using Recorder::Recorder;
    void update() override {
        Recorder::update();
        // Without the flag every update would add another "late" recorder.
        if (!spawned_)
            engine().activeScene().add<Recorder>(events_, "late");
        spawned_ = true;
    }

  private:
    bool spawned_ = false;
};

TEST(FrameOrder, ComponentAddedDuringAFrameStartsNextFrame) {
    Events events;
    FakeEngine fake;
    fake.engine.activeScene().add<Spawner>(events, "s");
    fake.engine.frame();
    // awake() runs at once inside add(), in the middle of the update pass, but start() and
    // update() wait for the next frame.
    EXPECT_EQ(events, (Events{"s.awake", "s.start", "s.update", "late.awake"}));
    events.clear();
    fake.engine.frame();
    // Pending starts run before any update, so late.start precedes s.update although s is older.
    EXPECT_EQ(events, (Events{"late.start", "s.update", "late.update"}));
}

/// Destroys its target (twice) during its first update.
class Killer : public Recorder {
  public:
    // Holds a reference to the caller's pointer, not a copy: the test can arm the killer after
    // construction, and the killer can disarm itself by writing null back.
    Killer(Events& events, std::string name, Component*& target)
        : Recorder(events, std::move(name)), target_(target) {}
    void update() override {
        Recorder::update();
        if (target_ == nullptr)
            return;
        target_->destroy();
        target_->destroy();
        // Looks itself up while the victim is marked destroyed but still in the scene, to show
        // that lookups work in that state.
        events_.push_back(engine().find<Killer>() == this ? "found killer" : "lost killer");
        // The victim is gone once this frame ends, so the next update must not use the pointer
        // again.
        target_ = nullptr;
    }

  private:
    Component*& target_;
};

TEST(FrameOrder, DestroyWaitsForTheEndOfTheFrameAndRunsOnDestroyOnce) {
    Events events;
    FakeEngine fake;
    Component* target = nullptr;
    Scene& scene = fake.engine.activeScene();
    scene.add<Killer>(events, "k", target);
    Recorder& victim = scene.add<Recorder>(events, "victim");
    // With a null target this frame only gets both components started, leaving nothing but updates
    // and the destruction for the next one.
    fake.engine.frame();
    events.clear();
    target = &victim;

    fake.engine.frame();
    // The victim, later in the order, is not updated once destroyed; its onDestroy comes last.
    EXPECT_EQ(events, (Events{"k.update", "found killer", "victim.destroy"}));
    EXPECT_EQ(scene.size(), 1u);
    // A lookup by base type also matches derived components, so the surviving Killer is found as a
    // Recorder.
    EXPECT_EQ(fake.engine.find<Recorder>(), fake.engine.find<Killer>());
    events.clear();
    fake.engine.frame();
    EXPECT_EQ(events, Events{"k.update"});
}

TEST(FrameOrder, FindSkipsDestroyedComponentsBeforeTheyAreRemoved) {
    Events events;
    FakeEngine fake;
    Recorder& first = fake.engine.activeScene().add<Recorder>(events, "first");
    Recorder& second = fake.engine.activeScene().add<Recorder>(events, "second");
    EXPECT_EQ(fake.engine.find<Recorder>(), &first);
    first.destroy();
    EXPECT_EQ(fake.engine.find<Recorder>(), &second);
    second.destroy();
    EXPECT_EQ(fake.engine.find<Recorder>(), nullptr);
    EXPECT_EQ(fake.engine.activeScene().size(), 2u);  // still there until the frame ends
}

TEST(FrameOrder, DestroyedBeforeItsFirstFrameNeverStarts) {
    Events events;
    FakeEngine fake;
    fake.engine.activeScene().add<Recorder>(events, "x").destroy();
    fake.engine.frame();
    // onDestroy() runs even though start() never did, so a component's cleanup can't rely on
    // start() having run.
    EXPECT_EQ(events, (Events{"x.awake", "x.destroy"}));
}

TEST(FrameOrder, EngineEndRunsOnDestroyActiveSceneFirstThenPersistent) {
    Events events;
    {
        FakeEngine fake;
        fake.engine.activeScene().add<PersistentRecorder>(events, "p");
        fake.engine.activeScene().add<Recorder>(events, "a");
        fake.engine.activeScene().add<Recorder>(events, "b");
        fake.engine.frame();
        events.clear();
    }
    // The inner scope ends the engine before this comparison. p was added first but goes last,
    // because persistent components outlive the active scene.
    EXPECT_EQ(events, (Events{"a.destroy", "b.destroy", "p.destroy"}));
}

/// Throws from update() in the frames it is told to.
class Faulty : public Recorder {
  public:
    Faulty(Events& events, std::string name, bool standardException)
        : Recorder(events, std::move(name)), standardException_(standardException) {}
    void update() override {
        Recorder::update();
        // One kind of exception carries a message for the log, the other is a plain int with none.
        // The event is recorded before either throw, so the list still shows that the update ran.
        if (standardException_)
            throw std::runtime_error("broken " + name_);
        throw 42;
    }

  private:
    bool standardException_;
};

TEST(FrameOrder, AnUpdateThatThrowsIsLoggedAndTheFrameGoesOn) {
    Events events;
    FakeEngine fake;
    LogCapture log;
    Scene& scene = fake.engine.activeScene();
    scene.add<Faulty>(events, "f", true);
    scene.add<RoutineRecorder>(events, "r");
    scene.add<Faulty>(events, "g", false);
    scene.add<Recorder>(events, "b");
    fake.engine.frame();
    events.clear();
    // The first frame already made f and g throw; their updates in this second one show that a
    // failure does not remove or disable a component.
    EXPECT_NO_THROW(fake.engine.frame());
    EXPECT_EQ(events, (Events{"f.update", "r.update", "g.update", "b.update", "r.routine"}));
    EXPECT_TRUE(log.contains("component update failed: broken f"));
    EXPECT_TRUE(log.contains("component update failed: unknown exception"));
    EXPECT_EQ(scene.size(), 4u);
}

TEST(FrameOrder, ComponentsReachTheEngineClocksAndRandom) {
    Events events;
    FakeEngine fake(0.25);
    Recorder& r = fake.engine.activeScene().add<Recorder>(events, "r");
    fake.engine.frame();
    EXPECT_EQ(r.frameClock().now(), 0.25);
    EXPECT_EQ(r.unixClock().nowSeconds(), fake.unixClock.nowSeconds());
    // The fixture seeds its engine with 7, so an equal draw here also shows that nothing drew a
    // number during setup or the frame.
    Random sameSeed(7);
    EXPECT_EQ(r.random().nextU64(), sameSeed.nextU64());
}

TEST(FrameOrder, RunUntilRunsFramesUntilStopSaysSo) {
    Events events;
    FakeEngine fake;
    fake.engine.setTargetFrameRate(0);  // unpaced: no sleeping in a test
    fake.engine.activeScene().add<Recorder>(events, "r");
    fake.engine.runUntil([&fake] { return fake.frameClock.frameCount() == 3; });
    EXPECT_EQ(fake.frameClock.frameCount(), 3u);
    // Three updates and no fourth: the condition is noticed as soon as the third frame has
    // finished.
    EXPECT_EQ(events, (Events{"r.awake", "r.start", "r.update", "r.update", "r.update"}));
}

}  // namespace
}  // namespace engine
