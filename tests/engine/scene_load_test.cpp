/*
 * Pins down when a requested scene load takes effect and what survives it. The recording
 * components append "name.hook" strings to one shared list, so a test can compare the exact order
 * of awake, start, update and destroy across a load. Outside a frame a load builds its scene
 * before the call returns, while one asked for during a frame, from a builder or from an awake
 * hook waits until that work is over. Components marked to outlive loads sit in the persistent
 * scene and keep running; the others are destroyed before the next scene's components awake.
 */
#include <gtest/gtest.h>

#include "event_log.h"

namespace engine {
namespace {

using testing::Events;
using testing::FakeEngine;
using testing::Recorder;

class PersistentRecorder : public Recorder {
  public:
    using Recorder::Recorder;
    // The base hook runs first so the awake is recorded, then the component leaves the scene that
    // built it. That is why a lobby of three components counts 2 in the active scene and 1 in the
    // persistent one.
    void awake() override {
        Recorder::awake();
        dontDestroyOnLoad();
    }
    int updates = 0;
    void update() override {
        Recorder::update();
        ++updates;
    }
};

/// Asks for a scene load during its first update, then records one more event.
class Loader : public Recorder {
  public:
    Loader(Events& events, std::string name, std::string scene)
        : Recorder(events, std::move(name)), scene_(std::move(scene)) {}
    void update() override {
        Recorder::update();
        if (asked_)
            return;
        asked_ = true;
        engine().loadScene(scene_);
        // Records the active scene's name right after the request. "asked lobby" rather than
        // "asked table" shows that the load had not happened yet.
        events_.push_back("asked " + engine().activeScene().name());
    }

  private:
    std::string scene_;
    bool asked_ = false;
};

class SceneLoad : public ::testing::Test {
  protected:
    SceneLoad() {
        fake.engine.registerScene("lobby", [this](Scene& scene) {
            scene.add<PersistentRecorder>(events, "keeper");
            scene.add<Recorder>(events, "lobbyA");
            scene.add<Loader>(events, "loader", "table");
        });
        fake.engine.registerScene("table",
                                  [this](Scene& scene) { scene.add<Recorder>(events, "tableA"); });
    }
    // Declared before the engine, so it is destroyed after it: components refer to this list and
    // may still record while the engine is torn down.
    Events events;
    FakeEngine fake;
};

TEST_F(SceneLoad, LoadOutsideAFrameBuildsAtOnce) {
    fake.engine.loadScene("lobby");
    EXPECT_EQ(fake.engine.activeScene().name(), "lobby");
    EXPECT_EQ(events, (Events{"keeper.awake", "lobbyA.awake", "loader.awake"}));
    EXPECT_EQ(fake.engine.activeScene().size(), 2u);
    EXPECT_EQ(fake.engine.persistentScene().size(), 1u);
}

TEST_F(SceneLoad, LoadDuringAFrameHappensAtItsEndAndKeepsPersistentComponents) {
    fake.engine.loadScene("lobby");
    auto* keeper = fake.engine.find<PersistentRecorder>();
    ASSERT_NE(keeper, nullptr);
    events.clear();

    fake.engine.frame();
    // One frame runs the starts, then the updates, and only then the load. tableA awakes here but
    // gets its start in the next frame.
    EXPECT_EQ(events, (Events{"keeper.start", "lobbyA.start", "loader.start", "keeper.update",
                              "lobbyA.update", "loader.update", "asked lobby", "lobbyA.destroy",
                              "loader.destroy", "tableA.awake"}));
    EXPECT_EQ(fake.engine.activeScene().name(), "table");
    // The same pointer, not just an equal component: the keeper was carried over, not rebuilt.
    EXPECT_EQ(fake.engine.find<PersistentRecorder>(), keeper);

    events.clear();
    fake.engine.frame();
    EXPECT_EQ(events, (Events{"tableA.start", "keeper.update", "tableA.update"}));
    EXPECT_EQ(keeper->updates, 2);
}

TEST_F(SceneLoad, UnknownNameBuildsAnEmptySceneOfThatName) {
    fake.engine.loadScene("lobby");
    events.clear();
    fake.engine.loadScene("nowhere");
    EXPECT_EQ(fake.engine.activeScene().name(), "nowhere");
    EXPECT_EQ(fake.engine.activeScene().size(), 0u);
    EXPECT_EQ(events, (Events{"lobbyA.destroy", "loader.destroy"}));
    EXPECT_EQ(fake.engine.persistentScene().size(), 1u);
}

/// Runs a routine on a scene component that lives until its scene unloads.
class Waiter : public Component {
  public:
    explicit Waiter(bool& frameGone) : frameGone_(frameGone) {}
    void awake() override { startRoutine(wait()); }

  private:
    // Lives inside the coroutine frame, so its destructor sets the flag exactly when that frame is
    // destroyed.
    struct Guard {
        bool& gone;
        ~Guard() { gone = true; }
    };
    Routine wait() {
        Guard guard{frameGone_};
        // Long enough that the routine is still suspended after the single frame the test runs;
        // only the unload can then end it.
        co_await WaitSeconds{100};
    }
    bool& frameGone_;
};

TEST_F(SceneLoad, UnloadEndsTheRoutinesOfTheSceneComponents) {
    bool frameGone = false;
    fake.engine.registerScene("waiting", [&frameGone](Scene& s) { s.add<Waiter>(frameGone); });
    fake.engine.loadScene("waiting");
    fake.engine.frame();
    EXPECT_FALSE(frameGone);
    fake.engine.loadScene("table");
    EXPECT_TRUE(frameGone);
}

/// Asks for a second load from inside the scene builder: the last request wins.
TEST_F(SceneLoad, LoadAskedWhileBuildingFollowsTheBuild) {
    fake.engine.registerScene("redirect", [this](Scene& scene) {
        scene.add<Recorder>(events, "redirectA");
        // The builder is still running here. The redirect scene is completed first and then
        // unloaded like any other, hence redirectA's awake and destroy before tableA's awake.
        fake.engine.loadScene("table");
    });
    fake.engine.loadScene("redirect");
    EXPECT_EQ(fake.engine.activeScene().name(), "table");
    EXPECT_EQ(events, (Events{"redirectA.awake", "redirectA.destroy", "tableA.awake"}));
}

/// Asks for a load from awake(): an immediate load would delete it inside its own hook.
class LoadsOnAwake : public Recorder {
  public:
    using Recorder::Recorder;
    void awake() override {
        engine().loadScene("table");
        Recorder::awake();  // still alive here
    }
};

TEST_F(SceneLoad, LoadAskedFromAwakeOutsideAFrameWaitsForTheFrameEnd) {
    // No scene has been loaded yet, so the active scene has an empty name. The request made in
    // awake stays pending, and the component still gets its start and update before the load
    // removes it.
    fake.engine.activeScene().add<LoadsOnAwake>(events, "early");
    EXPECT_EQ(fake.engine.activeScene().name(), "");
    fake.engine.frame();
    EXPECT_EQ(fake.engine.activeScene().name(), "table");
    EXPECT_EQ(events, (Events{"early.awake", "early.start", "early.update", "early.destroy",
                              "tableA.awake"}));
}

}  // namespace
}  // namespace engine
