/*
 * Collects latency samples and answers percentile and maximum queries over them, giving 0 when
 * there are none.
 */
#include "tools/load/latencies.h"

#include <algorithm>
#include <cmath>

namespace tools::load {

void Latencies::merge(const Latencies& other) {
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
}

double Latencies::percentile(double fraction) const {
    if (samples_.empty())
        return 0;
    std::vector<double> sorted = samples_;
    // Nearest rank: with 10 samples, 0.95 gives ceil(9.5) = 10 and so index 9. The selection works
    // on a copy because it reorders its input.
    const auto rank = static_cast<std::size_t>(
        std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size())));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

double Latencies::max() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

}  // namespace tools::load
