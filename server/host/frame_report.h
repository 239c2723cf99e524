// The report of how long the server's frames worked, for load runs.
//
// With `--frame-report SECONDS` the server logs, every that many seconds, how many
// frames ran, the longest one's work and the length within which 99 % of them
// finished. A frame's work runs from its start to the moment the loop begins to
// wait, its replies' flush included; the wait itself does not count.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "server/host/layer.h"

namespace server {

class FrameReport {
  public:
    explicit FrameReport(double intervalSeconds) : interval_(intervalSeconds) {}

    /// Notes one frame's work at frame-clock time `now`; once `now` has reached the
    /// end of the interval, returns the interval's line and starts the next one.
    std::optional<std::string> frameEnded(double now, double workSeconds);

  private:
    // 0.05 ms steps up to 50 ms, and one bucket for everything longer.
    static constexpr double kBucketSeconds = 0.00005;
    static constexpr std::size_t kBuckets = 1001;

    std::string line() const;

    double interval_;
    std::optional<double> intervalEnd_;
    std::uint64_t frames_ = 0;
    double longest_ = 0;
    std::array<std::uint64_t, kBuckets> counts_{};
};

}  // namespace server
