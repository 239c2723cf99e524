#include "engine/routine.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"

namespace engine {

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
    for (Routine::Handle h : live_)
        h.destroy();
    for (Routine::Handle h : stopped_)
        h.destroy();
}

void RoutineScheduler::start(Routine routine) {
    const Routine::Handle h = routine.release();
    if (!h)
        return;
    Routine::promise_type& promise = h.promise();
    promise.scheduler = this;
    promise.startOrder = nextStartOrder_++;
    promise.place = live_.insert(live_.end(), h);
    run(h);
}

void RoutineScheduler::resumeDue() {
    if (waiting_.empty() || waiting_.top().wakeAt > clock_.now())
        return;
    // Held for the whole pass: no frame is destroyed until it ends, so every handle
    // taken due stays valid even when a routine stops or starts others.
    ++running_;
    for (const Routine::Handle h : takeDue()) {
        // Skip routines stopped by an earlier one in this pass.
        if (!h.promise().ended)
            run(h);
    }
    --running_;
    if (running_ == 0)
        reap();
}

std::vector<Routine::Handle> RoutineScheduler::takeDue() {
    const double now = clock_.now();
    const std::uint64_t frame = clock_.frameCount();
    std::vector<Waiting> due;
    // Waits begun earlier in this frame have come in time but resume next frame.
    std::vector<Waiting> notThisFrame;
    while (!waiting_.empty() && waiting_.top().wakeAt <= now) {
        const Waiting w = waiting_.top();
        waiting_.pop();
        (w.handle.promise().wakeFrame > frame ? notThisFrame : due).push_back(w);
    }
    for (const Waiting& w : notThisFrame)
        waiting_.push(w);
    std::sort(due.begin(), due.end(),
              [](const Waiting& a, const Waiting& b) { return a.startOrder < b.startOrder; });
    std::vector<Routine::Handle> handles;
    handles.reserve(due.size());
    for (const Waiting& w : due)
        handles.push_back(w.handle);
    return handles;
}

void RoutineScheduler::stopAll() {
    waiting_ = {};
    while (!live_.empty())
        retire(live_.front());
    // A frame on the call stack cannot be destroyed; it goes once nothing runs.
    if (running_ == 0)
        reap();
}

void RoutineScheduler::run(Routine::Handle h) {
    ++running_;
    h.resume();
    --running_;
    Routine::promise_type& promise = h.promise();
    // A routine that stopped everything from inside has already been retired.
    if (!promise.ended) {
        if (h.done()) {
            retire(h);
        } else {
            waiting_.push(Waiting{promise.wakeAt, promise.startOrder, h});
        }
    }
    if (h.done() && promise.failure)
        logFailure("routine", promise.failure);
    if (running_ == 0)
        reap();
}

void RoutineScheduler::retire(Routine::Handle h) {
    Routine::promise_type& promise = h.promise();
    promise.ended = true;
    live_.erase(promise.place);
    stopped_.push_back(h);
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
