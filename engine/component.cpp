#include "engine/component.h"

#include "engine/engine.h"

namespace engine {

Component::~Component() = default;

void Component::destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    stopAllRoutines();
}

void Component::dontDestroyOnLoad() {
    if (destroyed_ || persistent_)
        return;
    persistent_ = true;
    // Before the component joins a scene there is nothing to move; Scene::adopt does it.
    if (engine_ != nullptr)
        engine_->makePersistent(this);
}

void Component::startRoutine(Routine routine) {
    if (destroyed_ || !routines_)
        return;  // `routine` goes out of scope unrun
    Engine::BusyScope busy(*engine_);
    routines_->start(std::move(routine));
}

void Component::stopAllRoutines() {
    if (routines_)
        routines_->stopAll();
}

std::size_t Component::activeRoutines() const {
    return routines_ ? routines_->active() : 0;
}

const FrameClock& Component::frameClock() const {
    return engine_->frameClock();
}

const UnixClock& Component::unixClock() const {
    return engine_->unixClock();
}

Random& Component::random() const {
    return engine_->random();
}

}  // namespace engine
