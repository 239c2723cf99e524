// The engine: scenes, the frame loop and the sources of time and randomness.
//
// One frame (`Engine::frame`), in this order:
//   1. the frame clock advances, and error lines other threads logged reach the
//      error sink (engine/log.h);
//   2. every component that has not started yet gets start();
//   3. every started live component gets update(), persistent ones first, each set
//      in the order its components were added; components added during the
//      updates start next frame; an exception that escapes one update() is
//      logged and the next component updates as usual;
//   4. every component's due routines resume (only those due cost time);
//   5. components destroyed during the frame get onDestroy() and are deleted;
//   6. a scene load asked for during the frame happens: the active scene's
//      components are destroyed (persistent ones stay) and the new scene is built.
//
// Nothing in the engine sleeps or reads the machine's clock except
// `SteadyFrameClock` and `runUntil`, so a test can run any number of frames with
// a `FakeFrameClock`, a `FakeUnixClock` and a fixed seed.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace engine {

class Engine {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// Real clocks and a seed from the CSPRNG.
    Engine();
    /// Injected clocks and seed (tests); the clocks must outlive the engine.
    Engine(FrameClock& frameClock, UnixClock& unixClock, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Registers how a scene is assembled; `loadScene` calls it.
    void registerScene(const std::string& name, SceneBuilder builder);
    /// Loads a scene now when the engine is idle (no frame, scene build, awake() or
    /// routine start running), else at the end of the current frame (or the end of the
    /// current load). Outside a frame, a load asked from awake() or a routine waits for
    /// the end of the next frame. An unknown name builds an empty scene of that name.
    void loadScene(const std::string& name);
    Scene& activeScene() { return *active_; }
    /// The scene of components kept across loads.
    Scene& persistentScene() { return *persistent_; }

    /// Runs one frame (see above).
    void frame();
    /// Runs frames until `stop()` is true, pacing to the target frame rate (sleeps or
    /// calls the frame wait; the only place the engine waits). A rate of 0 or less
    /// runs unpaced.
    void runUntil(const std::function<bool()>& stop);

    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    /// Waits up to the given time for the next frame; it may return early (a server
    /// wakes up when a datagram arrives).
    using FrameWait = std::function<void(std::chrono::nanoseconds)>;
    /// How runUntil waits between frames; none (the default) sleeps.
    void setFrameWait(FrameWait wait) { frameWait_ = std::move(wait); }

    /// First live component of type T in the persistent or the active scene.
    template <class T>
    T* find() const {
        if (T* t = persistent_->find<T>())
            return t;
        return active_->find<T>();
    }

    const FrameClock& frameClock() const { return *frameClock_; }
    const UnixClock& unixClock() const { return *unixClock_; }
    Random& random() { return random_; }

  private:
    friend class Component;
    friend class Scene;
    /// Marks the engine's own work in progress (a frame, a load, an awake(), a routine
    /// start); while any is open a scene load waits, so no component is deleted under
    /// a hook or a routine that is still running.
    class BusyScope {
      public:
        explicit BusyScope(Engine& engine) : engine_(engine) { ++engine_.busy_; }
        ~BusyScope() { --engine_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        Engine& engine_;
    };
    void makePersistent(Component* component);
    void loadPendingScenes();
    void buildScene(const std::string& name);
    void endOfFrame();

    std::unique_ptr<FrameClock> ownedFrameClock_;
    std::unique_ptr<UnixClock> ownedUnixClock_;
    FrameClock* frameClock_;
    UnixClock* unixClock_;
    Random random_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    int busy_ = 0;
    int targetFrameRate_ = 60;
    FrameWait frameWait_;
};

}  // namespace engine
