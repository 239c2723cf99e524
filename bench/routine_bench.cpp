// The routine scheduler's cost per frame with many routines waiting and only a few
// due: the time of one frame should follow the routines due, not all that wait.
#include <benchmark/benchmark.h>

#include "engine/component.h"
#include "engine/engine.h"

namespace {

constexpr int kDuePerFrame = 16;

/// Holds `waiting` routines that sleep past the end of the run and a few that
/// resume every frame.
class Sleepers : public engine::Component {
  public:
    explicit Sleepers(int waiting) : waiting_(waiting) {}
    void awake() override {
        for (int i = 0; i < waiting_; ++i)
            startRoutine(sleepLong());
        for (int i = 0; i < kDuePerFrame; ++i)
            startRoutine(everyFrame());
    }
    long resumed = 0;

  private:
    engine::Routine sleepLong() { co_await engine::WaitSeconds{1e12}; }
    engine::Routine everyFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            ++resumed;
        }
    }
    int waiting_;
};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::FakeFrameClock frameClock(0.016);
    engine::FakeUnixClock unixClock;
    engine::Engine engine(frameClock, unixClock, 1);
    Sleepers& sleepers = engine.activeScene().add<Sleepers>(static_cast<int>(state.range(0)));
    engine.frame();
    for (auto _ : state)
        engine.frame();
    benchmark::DoNotOptimize(sleepers.resumed);
    state.counters["waiting"] = static_cast<double>(state.range(0));
    state.counters["due"] = kDuePerFrame;
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1'000)->Arg(10'000)->Arg(100'000);

/// A frame where waits that came due on their own timers are spread over time:
/// each frame a different handful of the waiting routines wakes and waits again.
class Staggered : public engine::Component {
  public:
    explicit Staggered(int count) : count_(count) {}
    void awake() override {
        for (int i = 0; i < count_; ++i)
            startRoutine(tick(0.001 * i));
    }

  private:
    engine::Routine tick(double offset) {
        co_await engine::WaitSeconds{offset};
        const double period = 0.001 * count_;
        for (;;)
            co_await engine::WaitSeconds{period};
    }
    int count_;
};

void BM_FrameWithStaggeredWakeups(benchmark::State& state) {
    // Frames of 16 ms against one wake-up per millisecond: about 16 due per frame.
    engine::FakeFrameClock frameClock(0.016);
    engine::FakeUnixClock unixClock;
    engine::Engine engine(frameClock, unixClock, 1);
    engine.activeScene().add<Staggered>(static_cast<int>(state.range(0)));
    engine.frame();
    for (auto _ : state)
        engine.frame();
    state.counters["waiting"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithStaggeredWakeups)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace
