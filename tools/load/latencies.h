// Latency samples of one kind, in milliseconds, and their percentiles.
#pragma once

#include <cstddef>
#include <vector>

namespace tools::load {

class Latencies {
  public:
    void add(double ms) { samples_.push_back(ms); }
    void merge(const Latencies& other);
    std::size_t count() const { return samples_.size(); }
    /// The sample below which `fraction` (0 to 1) of them lie; 0 without samples.
    double percentile(double fraction) const;
    double max() const;

  private:
    std::vector<double> samples_;
};

}  // namespace tools::load
