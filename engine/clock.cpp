/*
 * Reads the machine's clocks for real runs and steps a counter for the fake frame clock; frame
 * time changes only in beginFrame.
 */
#include "engine/clock.h"

#include <chrono>

namespace engine {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SteadyFrameClock::SteadyFrameClock() : origin_(steadySeconds()) {}

void SteadyFrameClock::beginFrame() {
    // The difference must be taken before now_ is overwritten; the first frame's delta runs from
    // the clock's construction.
    const double t = steadySeconds() - origin_;
    delta_ = t - now_;
    now_ = t;
    ++frames_;
}

double SteadyFrameClock::elapsedInFrame() const {
    return steadySeconds() - origin_ - now_;
}

void FakeFrameClock::beginFrame() {
    elapsed_ = 0;
    delta_ = step_;
    now_ += step_;
    ++frames_;
}

std::int64_t SystemUnixClock::nowSeconds() const {
    using namespace std::chrono;
    // The system clock counts from the Unix epoch.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
