#include "engine/routine.h"

#include <algorithm>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"

namespace engine {

namespace {

void logFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logError(std::string("routine failed: ") + e.what());
    } catch (...) {
        logError("routine failed: unknown exception");
    }
}

/// Removes `h` from `handles`; true when it was there.
bool removeHandle(std::vector<Routine::Handle>& handles, Routine::Handle h) {
    const auto it = std::find(handles.begin(), handles.end(), h);
    if (it == handles.end())
        return false;
    handles.erase(it);
    return true;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& promise = h.promise();
    const FrameClock& clock = promise.scheduler->clock();
    promise.wakeAt = clock.now() + seconds;
    promise.wakeFrame = clock.frameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Routine::promise_type& promise = h.promise();
    const FrameClock& clock = promise.scheduler->clock();
    promise.wakeAt = clock.now();
    promise.wakeFrame = clock.frameCount() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (Routine::Handle h : routines_)
        h.destroy();
    for (Routine::Handle h : stopped_)
        h.destroy();
}

void RoutineScheduler::start(Routine routine) {
    const Routine::Handle h = routine.release();
    if (!h)
        return;
    h.promise().scheduler = this;
    routines_.push_back(h);
    run(h);
}

void RoutineScheduler::resumeDue() {
    // Held for the whole pass: no frame is destroyed until it ends, so every handle
    // of the snapshot stays valid even when a routine stops or starts others.
    ++running_;
    const std::vector<Routine::Handle> snapshot = routines_;
    for (const Routine::Handle h : snapshot) {
        // Skip routines stopped (or finished) by an earlier one in this pass.
        if (std::find(routines_.begin(), routines_.end(), h) == routines_.end())
            continue;
        const Routine::promise_type& promise = h.promise();
        if (clock_.frameCount() < promise.wakeFrame || clock_.now() < promise.wakeAt)
            continue;
        run(h);
    }
    --running_;
    if (running_ == 0)
        reap();
}

void RoutineScheduler::stopAll() {
    if (running_ > 0) {
        // A frame on the call stack cannot be destroyed; it goes once nothing runs.
        stopped_.insert(stopped_.end(), routines_.begin(), routines_.end());
        routines_.clear();
        return;
    }
    std::vector<Routine::Handle> ending;
    ending.swap(routines_);
    for (Routine::Handle h : ending)
        h.destroy();
}

std::size_t RoutineScheduler::active() const {
    return routines_.size();
}

void RoutineScheduler::run(Routine::Handle h) {
    ++running_;
    h.resume();
    --running_;
    if (h.done()) {
        if (h.promise().failure)
            logFailure(h.promise().failure);
        // A finished routine may already sit in stopped_ when it stopped everything.
        if (removeHandle(routines_, h))
            stopped_.push_back(h);
    }
    if (running_ == 0)
        reap();
}

void RoutineScheduler::reap() {
    // Destroying a frame runs its locals' destructors, which may stop or start routines.
    while (!stopped_.empty()) {
        std::vector<Routine::Handle> ending;
        ending.swap(stopped_);
        ++running_;
        for (Routine::Handle h : ending)
            h.destroy();
        --running_;
    }
}

}  // namespace engine
