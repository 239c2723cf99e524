#include "engine/engine.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {

/// The components present at the start of a frame, persistent ones first. Nothing is
/// deleted before the end of the frame, so the pointers stay valid while scenes change.
std::vector<Component*> frameSnapshot(const std::vector<std::unique_ptr<Component>>& persistent,
                                      const std::vector<std::unique_ptr<Component>>& active) {
    std::vector<Component*> all;
    all.reserve(persistent.size() + active.size());
    for (const auto& c : persistent)
        all.push_back(c.get());
    for (const auto& c : active)
        all.push_back(c.get());
    return all;
}

/// One component's fault must not cost the others their frame.
void updateBehindBoundary(Component& component) {
    try {
        component.update();
    } catch (...) {
        logFailure("component update", std::current_exception());
    }
}

}  // namespace

Engine::Engine()
    : ownedFrameClock_(std::make_unique<SteadyFrameClock>()),
      ownedUnixClock_(std::make_unique<SystemUnixClock>()),
      frameClock_(ownedFrameClock_.get()),
      unixClock_(ownedUnixClock_.get()),
      random_(SecureRandom::nextU64()),
      persistent_(std::make_unique<Scene>(*this, "persistent")),
      active_(std::make_unique<Scene>(*this, "")) {}

Engine::Engine(FrameClock& frameClock, UnixClock& unixClock, std::uint64_t seed)
    : frameClock_(&frameClock),
      unixClock_(&unixClock),
      random_(seed),
      persistent_(std::make_unique<Scene>(*this, "persistent")),
      active_(std::make_unique<Scene>(*this, "")) {}

Engine::~Engine() {
    // Loads asked for from here on never happen.
    BusyScope busy(*this);
    active_->clear();
    persistent_->clear();
    // Components a late onDestroy added to the active scene go as well.
    active_->clear();
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
    pendingScene_ = name;
    hasPendingScene_ = true;
    if (busy_ == 0)
        loadPendingScenes();
}

void Engine::frame() {
    BusyScope busy(*this);
    frameClock_->beginFrame();
    deliverQueuedErrors();
    const std::vector<Component*> present =
        frameSnapshot(persistent_->components_, active_->components_);
    for (Component* c : present) {
        if (c->started_ || c->destroyed_)
            continue;
        c->started_ = true;
        c->start();
    }
    for (Component* c : present) {
        if (c->started_ && !c->destroyed_)
            updateBehindBoundary(*c);
    }
    for (Component* c : present) {
        if (!c->destroyed_)
            c->routines_->resumeDue();
    }
    endOfFrame();
}

void Engine::runUntil(const std::function<bool()>& stop) {
    using Clock = std::chrono::steady_clock;
    while (!stop()) {
        const Clock::time_point begin = Clock::now();
        frame();
        if (targetFrameRate_ <= 0)
            continue;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / targetFrameRate_));
        const Clock::time_point due = begin + period;
        if (frameWait_)
            frameWait_(due - Clock::now());
        else
            std::this_thread::sleep_until(due);
    }
}

void Engine::makePersistent(Component* component) {
    if (std::unique_ptr<Component> owned = active_->take(component)) {
        persistent_->components_.push_back(std::move(owned));
    }
}

void Engine::endOfFrame() {
    persistent_->removeDestroyed();
    active_->removeDestroyed();
    if (hasPendingScene_)
        loadPendingScenes();
}

void Engine::loadPendingScenes() {
    BusyScope busy(*this);
    // A builder, awake() or onDestroy may ask for yet another scene; the last word wins.
    while (hasPendingScene_) {
        hasPendingScene_ = false;
        buildScene(pendingScene_);
    }
}

void Engine::buildScene(const std::string& name) {
    active_->clear();
    active_ = std::make_unique<Scene>(*this, name);
    if (const auto it = builders_.find(name); it != builders_.end())
        it->second(*active_);
    // Copies that removed themselves while the scene was built (a second single
    // instance) go now rather than linger until the end of the next frame.
    persistent_->removeDestroyed();
    active_->removeDestroyed();
}

}  // namespace engine
