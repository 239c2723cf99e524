/*
 * Gathers frame times into a histogram and turns it into one text line per interval. The first
 * frame noted starts the first interval, and the counters are cleared only after the line has been
 * made from them.
 */
#include "server/host/frame_report.h"

#include <algorithm>
#include <cstdio>

namespace server {

std::optional<std::string> FrameReport::frameEnded(double now, double workSeconds) {
    if (!intervalEnd_)
        intervalEnd_ = now + interval_;
    const double work = std::max(workSeconds, 0.0);
    ++frames_;
    longest_ = std::max(longest_, work);
    // A frame of 0.12 ms gives 2.4, so it counts in bucket 2, whose upper edge is 0.15 ms.
    ++counts_[std::min(static_cast<std::size_t>(work / kBucketSeconds), kBuckets - 1)];
    if (now < *intervalEnd_)
        return std::nullopt;
    std::string text = line();
    *intervalEnd_ += interval_;
    if (*intervalEnd_ <= now)
        intervalEnd_ = now + interval_;  // a long pause: the next interval starts now
    frames_ = 0;
    longest_ = 0;
    counts_.fill(0);
    return text;
}

std::string FrameReport::line() const {
    // The 99th percentile as the upper edge of the bucket that reaches it.
    const std::uint64_t wanted = (frames_ * 99 + 99) / 100;
    // The wanted rank is rounded up: 200 frames ask for the 198th shortest, a single frame for the
    // first.
    std::uint64_t seen = 0;
    std::size_t bucket = 0;
    for (; bucket < kBuckets; ++bucket) {
        seen += counts_[bucket];
        if (seen >= wanted)
            break;
    }
    // The last bucket has no upper edge, so the longest frame stands in for it.
    const double p99 =
        bucket + 1 < kBuckets ? static_cast<double>(bucket + 1) * kBucketSeconds : longest_;
    char text[160];
    std::snprintf(text, sizeof text, "frames %llu: longest %.2f ms, 99%% within %.2f ms",
                  static_cast<unsigned long long>(frames_), longest_ * 1000, p99 * 1000);
    return text;
}

}  // namespace server
