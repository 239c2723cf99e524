// What the server process and the machine's UDP stack report under /proc.
#pragma once

#include <cstdint>
#include <optional>

namespace tools::load {

struct ProcessSample {
    double cpuSeconds = 0;  // user and system time so far
    std::int64_t rssKb = 0;
};

/// The process's CPU time and resident memory; nothing when it is gone or unreadable.
std::optional<ProcessSample> SampleProcess(int pid);

/// Datagrams the kernel dropped because a socket's receive buffer was full (all UDP
/// sockets of the machine's network namespace); nothing when unreadable.
std::optional<std::int64_t> UdpReceiveBufferErrors();

}  // namespace tools::load
