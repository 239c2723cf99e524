// Time, as every role of the system sees it.
//
// Two clocks enter the program through here and nowhere else:
//  - the frame clock: seconds since the engine started, advanced once per frame;
//    routines and periodic work ("next time" fields) read it;
//  - the Unix clock: whole Unix seconds, for stored times and the server clock.
// Both are interfaces so that a test can drive a whole server frame by frame
// without sleeping. The frame clock also tells how long the current frame's work
// has run, so work that can wait (a tick over many rooms, a burst of events) is
// spread over frames instead of holding one frame long.
#pragma once

#include <cstdint>

namespace engine {

/// Seconds since the start of the run, as of the current frame.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    /// Time of the current frame, in seconds. Constant during one frame.
    virtual double now() const = 0;
    /// Seconds between the previous frame and this one.
    virtual double deltaTime() const = 0;
    /// Number of frames started so far (the first frame is 1).
    virtual std::uint64_t frameCount() const = 0;
    /// Seconds since the current frame began, read at the moment of the call (unlike
    /// `now()`, it moves during a frame).
    virtual double elapsedInFrame() const = 0;
    /// Called by the engine at the start of every frame.
    virtual void beginFrame() = 0;
};

/// Wall-clock Unix time in whole seconds.
class UnixClock {
  public:
    virtual ~UnixClock() = default;
    virtual std::int64_t nowSeconds() const = 0;
};

/// Frame clock on the machine's monotonic clock.
class SteadyFrameClock final : public FrameClock {
  public:
    SteadyFrameClock();
    double now() const override { return now_; }
    double deltaTime() const override { return delta_; }
    std::uint64_t frameCount() const override { return frames_; }
    double elapsedInFrame() const override;
    void beginFrame() override;

  private:
    double origin_ = 0;
    double now_ = 0;
    double delta_ = 0;
    std::uint64_t frames_ = 0;
};

/// Frame clock for tests: every frame advances by the step set last. Work takes no
/// time unless a test says how much each reading of `elapsedInFrame` finds done.
class FakeFrameClock final : public FrameClock {
  public:
    explicit FakeFrameClock(double step = 0.001) : step_(step) {}
    double now() const override { return now_; }
    double deltaTime() const override { return delta_; }
    std::uint64_t frameCount() const override { return frames_; }
    /// Grows by the set amount at every reading, from 0 at the frame's start.
    double elapsedInFrame() const override { return elapsed_ += workPerReading_; }
    void beginFrame() override;
    /// Length of every following frame.
    void setStep(double seconds) { step_ = seconds; }
    /// Seconds of work each reading of `elapsedInFrame` finds done since the last one.
    void setWorkPerReading(double seconds) { workPerReading_ = seconds; }

  private:
    double step_;
    double workPerReading_ = 0;
    mutable double elapsed_ = 0;
    double now_ = 0;
    double delta_ = 0;
    std::uint64_t frames_ = 0;
};

class SystemUnixClock final : public UnixClock {
  public:
    std::int64_t nowSeconds() const override;
};

/// Unix clock for tests: holds whatever time it is set to.
class FakeUnixClock final : public UnixClock {
  public:
    explicit FakeUnixClock(std::int64_t start = 1'800'000'000) : now_(start) {}
    std::int64_t nowSeconds() const override { return now_; }
    void set(std::int64_t seconds) { now_ = seconds; }
    void advance(std::int64_t seconds) { now_ += seconds; }

  private:
    std::int64_t now_;
};

}  // namespace engine
