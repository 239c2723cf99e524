// Resumable routines: work that waits, written as C++20 coroutines.
//
//   engine::Routine pushAccount(...) {
//       send(part1);
//       co_await engine::WaitSeconds{0.5};
//       send(part2);
//       co_await engine::NextFrame{};
//       ...
//   }
//   component.startRoutine(pushAccount(...));
//
// A routine runs at once, inside `startRoutine`, up to its first `co_await`;
// later steps run on the main thread during the frames of the engine, after
// every component's update. A routine belongs to the component that started it
// and ends, never to resume again, when that component is destroyed or stops
// its routines. An exception that escapes a routine ends that routine only and
// is logged; it never reaches the frame loop.
//
// A routine that is a member function (or a helper) of a component is started
// on that same component, never on another one: its body uses the object it
// belongs to, so it must end when that object goes, not when some other
// component does.
//
// Cost: the waiting routines sit in a queue ordered by wake time, so a frame
// costs in proportion to the routines due in it, not to all that wait; a
// routine that ends leaves its scheduler in constant time. Routines due in the
// same frame resume in the order they were started.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <list>
#include <queue>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;

/// The return type of every routine function.
class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        double wakeAt = 0;             // resume at the first frame whose time reaches this
        std::uint64_t wakeFrame = 0;   // ...and whose number is at least this
        std::uint64_t startOrder = 0;  // orders routines due in the same frame
        bool ended = false;            // stopped or finished: never resumes again
        std::list<std::coroutine_handle<promise_type>>::iterator place;  // in its scheduler
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (used by the scheduler).
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

/// `co_await WaitSeconds{s}`: resume on the first frame at least `s` seconds of frame
/// time later, and never in the same frame (so a wait of 0 is one frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// `co_await NextFrame{}`: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class FrameClock;

/// The routines of one component. Components own one; nothing else needs it.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait and keeps it if it is not done.
    void start(Routine routine);
    /// Resumes every kept routine that is due this frame, in start order.
    void resumeDue();
    /// Ends every routine (safe to call from inside one of them).
    void stopAll();
    std::size_t active() const { return live_.size(); }
    const FrameClock& clock() const { return clock_; }

  private:
    /// One waiting routine in the wake-time queue.
    struct Waiting {
        double wakeAt;
        std::uint64_t startOrder;
        Routine::Handle handle;
    };
    /// Puts the earliest wake time (then the earliest start) on top of the queue.
    struct WakesLater {
        bool operator()(const Waiting& a, const Waiting& b) const {
            if (a.wakeAt != b.wakeAt)
                return a.wakeAt > b.wakeAt;
            return a.startOrder > b.startOrder;
        }
    };

    void run(Routine::Handle h);
    /// Takes a finished or stopped routine out of the live set; destroyed by reap().
    void retire(Routine::Handle h);
    /// The queued routines whose wake time and frame have come, in start order.
    std::vector<Routine::Handle> takeDue();
    void reap();

    const FrameClock& clock_;
    std::list<Routine::Handle> live_;  // every routine started and not ended, in start order
    std::priority_queue<Waiting, std::vector<Waiting>, WakesLater> waiting_;
    std::vector<Routine::Handle> stopped_;  // frames to destroy once no routine runs
    std::uint64_t nextStartOrder_ = 0;
    int running_ = 0;
};

}  // namespace engine
