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

enum class PhaseKind {
    Connect,   // ENet connect until its Connect event
    Accounts,  // 3, 4 and 7 until the third push part
    Login,     // 5 until the third push part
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
    std::int64_t finished = 0;
    std::int64_t failed = 0;  // refused, or not answered within the time-out
    std::int64_t sent = 0;
    std::int64_t received = 0;
    double seconds = 0;

    void merge(const PhaseResult& other);
};

/// Runs one phase over `connections`, split over `threads` threads; returns when
/// every connection is through (or, for Echo and Hold, the length is over).
PhaseResult RunPhase(const PhaseSettings& settings, std::vector<LoadConnection>& connections,
                     int threads);

}  // namespace tools::load
