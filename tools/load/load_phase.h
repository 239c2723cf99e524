// One phase of a load run: every connection walks the same steps, its requests
// spread evenly in time at the phase's rate, on the threads given.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/load/code_book.h"
#include "tools/load/latencies.h"
#include "tools/load/load_connection.h"
#include "tools/load/load_options.h"

namespace tools::load {

// Accounts and Login first connect each connection when its turn comes and send
// at once on its Connect event, as a player's client does: the server keeps only a
// small share of its table for connections without a login, so thousands of them
// opened ahead of their first request would be pushed out.
enum class PhaseKind {
    Accounts,  // connect, then 3, 4 and 7 until the third push part
    Login,     // connect, then 5 until the third push part
    Echo,      // 59 again and again until the phase's length is over
    Join,      // 9 until 10, then until 13
    Hold,      // nothing, for the phase's length
};

struct PhaseSettings {
    PhaseKind kind = PhaseKind::Hold;
    double rate = 1;      // requests a second, all connections together
    double length = 0;    // Echo and Hold: how long the phase goes on
    double timeout = 30;  // the longest any phase waits for its last answer
    const LoadOptions* options = nullptr;
    CodeBook* codes = nullptr;  // Accounts only
};

struct PhaseResult {
    Latencies latency;  // request to answer (Join: to 10)
    Latencies later;    // Join: request to 13
    Latencies connect;  // Accounts and Login: connect to its Connect event
    std::int64_t finished = 0;
    std::int64_t failed = 0;  // refused, or not answered within the time-out
    std::int64_t sent = 0;
    std::int64_t received = 0;
    double seconds = 0;
    double firstAnswerAt = 0;  // steady-clock seconds of the first and last latency taken
    double lastAnswerAt = 0;

    /// Takes one answer's latency, seen at `now`.
    void answered(double now, double ms) {
        latency.add(ms);
        if (firstAnswerAt == 0)
            firstAnswerAt = now;
        lastAnswerAt = now;
    }
    void merge(const PhaseResult& other);
};

/// Runs one phase over `connections`, split over `threads` threads; returns when
/// every connection is through (or, for Echo and Hold, the length is over).
PhaseResult RunPhase(const PhaseSettings& settings, std::vector<LoadConnection>& connections,
                     int threads);

}  // namespace tools::load
