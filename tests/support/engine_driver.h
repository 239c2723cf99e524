// Steps what a test drives frame by frame on a fake frame clock, so the test sees
// every frame and never waits: a number of frames, a span of frame time, or frames
// until something holds.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/clock.h"
#include "engine/engine.h"

namespace testing_support {

/// `step` is one frame of whatever the test runs: the engine, and around it the far
/// ends of the network that take in what it sent. `tolerance`: how near the end of a
/// span frame time may stop and count as there. With none, a sum of frames that
/// rounds just below the end runs one frame more, as a real clock would have to.
class FrameDriver {
  public:
    FrameDriver(const engine::FrameClock& clock, std::function<void()> step, double tolerance = 0.0)
        : clock_(clock), step_(std::move(step)), tolerance_(tolerance) {}

    void frames(int n = 1) const {
        for (int i = 0; i < n; ++i)
            step_();
    }
    /// Frames until `seconds` more of frame time have passed.
    void runFor(double seconds) const {
        const double end = clock_.now() + seconds;
        while (clock_.now() < end - tolerance_)
            step_();
    }
    /// Frames until `seconds` more of frame time have passed, with `afterEachFrame`
    /// run after each one (to take in what that frame delivered, stamped with its time).
    void runFor(double seconds, const std::function<void()>& afterEachFrame) const {
        const double end = clock_.now() + seconds;
        while (clock_.now() < end - tolerance_) {
            step_();
            afterEachFrame();
        }
    }
    /// Frames until `done` holds, checked before each frame; false when `seconds` of
    /// frame time pass first.
    bool runUntil(const std::function<bool()>& done, double seconds) const {
        const double end = clock_.now() + seconds;
        while (clock_.now() < end - tolerance_) {
            if (done())
                return true;
            step_();
        }
        return done();
    }
    /// Frames until `done` holds, checked before each frame; false when `maxFrames`
    /// frames have run first (for waits counted in frames, whatever their length).
    bool framesUntil(const std::function<bool()>& done, int maxFrames) const {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            step_();
        }
        return done();
    }

  private:
    const engine::FrameClock& clock_;
    std::function<void()> step_;
    double tolerance_;
};

/// An engine of its own on fake clocks with a fixed seed, stepped by its driver.
struct FakeEngine {
    explicit FakeEngine(double step = 0.001, std::uint64_t seed = 42)
        : frameClock(step), engine(frameClock, unixClock, seed) {}
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;

    void frames(int n = 1) const { driver.frames(n); }
    void runFor(double seconds) const { driver.runFor(seconds); }
    bool runUntil(const std::function<bool()>& done, double seconds) const {
        return driver.runUntil(done, seconds);
    }

    engine::FakeFrameClock frameClock;
    engine::FakeUnixClock unixClock;
    engine::Engine engine;
    FrameDriver driver{frameClock, [this] { engine.frame(); }};
};

}  // namespace testing_support
