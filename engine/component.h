// Components: the objects that make up every scene.
//
// A component is created with `Scene::add<T>(...)`. Its hooks run on the main thread:
//  - awake():     at once, inside `add`, when the component is wired to its scene;
//  - start():     once, at the beginning of the first frame after it was added;
//  - update():    every frame after that, in the order the components were added;
//  - onDestroy(): once, when it is removed (at the end of the frame that called
//                 `destroy()`, when its scene unloads, or when the engine goes away).
// Its routines (see routine.h) end with it.
#pragma once

#include <memory>

#include "engine/routine.h"
#include "engine/single_instance.h"

namespace engine {

class Engine;
class Scene;
class FrameClock;
class UnixClock;
class Random;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDestroy() {}

    /// Removes this component at the end of the current frame. Its routines end at once
    /// (a running one finishes its current step first). Calling it again does nothing.
    void destroy();
    bool destroyed() const { return destroyed_; }

    /// Keeps this component alive across scene loads: it moves to the persistent scene.
    /// Does nothing on a destroyed component.
    void dontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    /// Starts a routine owned by this component (runs it up to its first wait).
    /// A destroyed component, or one not yet added to a scene, drops the routine unrun.
    void startRoutine(Routine routine);
    /// Ends every routine of this component; safe from inside one of them.
    void stopAllRoutines();
    /// Routines started and not yet ended.
    std::size_t activeRoutines() const;

    Engine& engine() const { return *engine_; }
    const FrameClock& frameClock() const;
    const UnixClock& unixClock() const;
    Random& random() const;

  private:
    friend class Scene;
    friend class Engine;
    Engine* engine_ = nullptr;
    std::unique_ptr<RoutineScheduler> routines_;
    bool started_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool removed_ = false;  // onDestroy has run
};

}  // namespace engine
