/*
 * Runs one phase of the load test over a set of connections, split among threads, and adds up what
 * they measured. RunPhase resets the connections, deals them out, starts one Worker per slice with
 * a common start time and merges the results after joining. A Worker alternates between letting
 * Act send what is due and reading replies, woken by epoll or by a periodic sweep. A connection
 * belongs to one worker for the whole phase, so its state needs no lock.
 */
#include "tools/load/load_phase.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unordered_map>

#include "tools/load/phase_steps.h"

namespace tools::load {
namespace {

// A steady clock cannot jump when the system time is set, and its readings compare across the
// worker threads.
double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ENet keeps its own timers (pings, resends): every connection is serviced this
// often even when its socket has nothing to read.
constexpr double kServiceAllSeconds = 0.02;
// The time the echo phase waits for its last replies after it stopped sending.
constexpr double kEchoGraceSeconds = 2;

class Worker {
  public:
    Worker(const PhaseSettings& settings, std::vector<LoadConnection*> mine, double start)
        : settings_(settings), mine_(std::move(mine)), start_(start), epoll_(epoll_create1(0)) {}
    ~Worker() { close(epoll_); }
    // A copy would close the same epoll descriptor twice.
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    PhaseResult run() {
        const bool timed = settings_.kind == PhaseKind::Echo || settings_.kind == PhaseKind::Hold;
        const double end = start_ + settings_.length + (timed ? kEchoGraceSeconds : 0);
        // The last resort against a phase that never finishes. With length 10, timeout 30 and 100
        // connections at a rate of 100, it falls 10 + 30 + 1 = 41 s after the start; the last term
        // is the time needed to send one request per connection.
        const double deadline =
            start_ + settings_.length + settings_.timeout +
            static_cast<double>(settings_.options->connections) / settings_.rate;
        double lastServiceAll = 0;
        // Connections opened by an earlier phase already have a socket; the others are passed over
        // here and watched once Act reports them.
        for (LoadConnection* c : mine_)
            watch(*c);
        while (true) {
            const double now = nowSeconds();
            if (now >= deadline || (settings_.kind == PhaseKind::Hold && now >= end))
                break;
            bool allDone = true;
            for (LoadConnection* c : mine_) {
                // A connection the phase has just connected has a socket to watch now.
                if (Act(*c, now, start_, settings_, result_))
                    watch(*c);
                allDone = allDone && c->done;
            }
            // Holding means staying connected for the full time, so Hold does not stop early. In
            // other phases a worker with no connections leaves here at once.
            if (allDone && settings_.kind != PhaseKind::Hold)
                break;
            if (timed && now >= end)
                break;
            waitAndTake();
            if (nowSeconds() - lastServiceAll >= kServiceAllSeconds) {
                lastServiceAll = nowSeconds();
                for (LoadConnection* c : mine_)
                    take(*c);
            }
        }
        for (LoadConnection* c : mine_) {
            if (!c->done && settings_.kind != PhaseKind::Hold) {
                ++result_.failed;  // never answered (Echo: replies still missing)
                c->done = true;
            }
        }
        return result_;
    }

  private:
    void watch(LoadConnection& c) {
        const int fd = c.transport->socketHandle();
        // A negative descriptor means there is no socket yet, and a known one must not be added to
        // epoll twice.
        if (fd < 0 || byFd_.contains(fd))
            return;
        byFd_[fd] = &c;
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    }

    void waitAndTake() {
        epoll_event events[64];
        // The wait is at most 1 ms, so that Act soon gets another look at requests falling due. If
        // more than 64 sockets are ready, the rest are reported by the next call, because the
        // watch is level-triggered.
        const int ready = epoll_wait(epoll_, events, 64, 1);
        for (int i = 0; i < ready; ++i) {
            if (const auto found = byFd_.find(events[i].data.fd); found != byFd_.end())
                take(*found->second);
        }
    }

    void take(LoadConnection& c) {
        // The order matters: pumping brings in network events, then a new connection is noted
        // before the messages that arrived on it are handled. Messages drained together share one
        // arrival time.
        c.client->pump(0);
        const double now = nowSeconds();
        TakeConnected(c, now, settings_, result_);
        for (const protocol::Net_Message& m : c.client->drain())
            Handle(c, m, now, settings_, result_);
    }

    const PhaseSettings& settings_;
    std::vector<LoadConnection*> mine_;
    double start_;
    int epoll_;
    std::unordered_map<int, LoadConnection*> byFd_;
    PhaseResult result_;
};

}  // namespace

void PhaseResult::merge(const PhaseResult& other) {
    latency.merge(other.latency);
    later.merge(other.later);
    connect.merge(other.connect);
    // Zero stands for no answer yet, so it must not win the minimum: 0 merged with 5.2 gives 5.2,
    // and 5.2 merged with 4.9 gives 4.9.
    if (other.firstAnswerAt > 0 && (firstAnswerAt == 0 || other.firstAnswerAt < firstAnswerAt))
        firstAnswerAt = other.firstAnswerAt;
    lastAnswerAt = std::max(lastAnswerAt, other.lastAnswerAt);
    finished += other.finished;
    failed += other.failed;
    sent += other.sent;
    received += other.received;
}

PhaseResult RunPhase(const PhaseSettings& settings, std::vector<LoadConnection>& connections,
                     int threads) {
    PhaseResult skipped;
    for (LoadConnection& c : connections) {
        // This clears the done flag, so it has to come before the check below that may set it.
        c.startPhase();
        // A connection that never opened (or was lost) takes no part after the phase
        // that connects it.
        const bool connects =
            settings.kind == PhaseKind::Accounts || settings.kind == PhaseKind::Login;
        if (!connects && !c.client->connected()) {
            c.done = true;
            ++skipped.failed;
        }
    }
    // Dealt out in turn: five connections on two threads give 0, 2, 4 and 1, 3. The slices point
    // into the vector, which must not be resized while the phase runs, and threads must be at
    // least 1.
    std::vector<std::vector<LoadConnection*>> slices(static_cast<std::size_t>(threads));
    for (std::size_t i = 0; i < connections.size(); ++i)
        slices[i % slices.size()].push_back(&connections[i]);

    const double start = nowSeconds();
    std::vector<PhaseResult> results(slices.size());
    std::vector<std::thread> running;
    for (std::size_t t = 0; t < slices.size(); ++t) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own element of results, which was sized beforehand and does not move.
        running.emplace_back([&, t] {
            Worker worker(settings, slices[t], start);
            results[t] = worker.run();
        });
    }
    PhaseResult total = skipped;
    for (std::size_t t = 0; t < running.size(); ++t) {
        // A worker's result may be read only after its thread has been joined.
        running[t].join();
        total.merge(results[t]);
    }
    total.seconds = nowSeconds() - start;
    return total;
}

}  // namespace tools::load
