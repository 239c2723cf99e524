// One extra connection that sends a short connection test every few milliseconds
// while a phase runs. Its worst round trip bounds the server's longest frame from
// outside: a frame that holds the loop holds every reply behind it.
#pragma once

#include <atomic>
#include <thread>

#include "tools/load/latencies.h"
#include "tools/load/load_connection.h"
#include "tools/load/load_options.h"

namespace tools::load {

class StallProbe {
  public:
    /// Connects (from 127.0.0.1) and logs into `account`; false when the server does
    /// not answer in time. A login that fails leaves the probe connected without one.
    bool connect(const LoadOptions& options, const Account& account);
    void start();
    /// Stops sending and returns the round trips seen since start().
    Latencies stop();

  private:
    void run();

    std::unique_ptr<LoadConnection> connection_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    Latencies latencies_;
};

}  // namespace tools::load
