// Choosing the endpoint off the frame.
//
// A name lookup can take seconds on a bad network; run on the frame it would freeze
// the screen. `EndpointLookup` runs `ChooseEndpoint` as a task of a runner (a thread
// of its own by default) and hands the answer back to the main thread, which polls
// for it once a frame. The task keeps what it needs alive by itself, so a lookup that
// outlives its owner finishes harmlessly into nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/net/endpoint.h"
#include "protocol/server_data.h"

namespace client {

/// Runs one task somewhere other than the frame; it must not wait for the task.
using TaskRunner = std::function<void(std::function<void()> task)>;
/// Runs each task on a detached thread of its own.
void RunOnDetachedThread(std::function<void()> task);

struct EndpointAnswer {
    std::optional<Endpoint> endpoint;  // nothing when the lookup failed
    std::string errorLine;             // the line to log when it failed
};

class EndpointLookup {
  public:
    EndpointLookup();
    ~EndpointLookup();

    /// Starts choosing the endpoint of `settings` with `resolve` (the system
    /// resolver when empty) on `runner`. Nothing happens while one still runs.
    void start(const protocol::ServerData& settings, NameResolver resolve,
               const TaskRunner& runner);
    /// True from `start` until the answer has been taken.
    bool running() const { return running_; }
    /// The answer once, when the task has finished; nothing before.
    std::optional<EndpointAnswer> take();
    /// Blocks until the running task has finished (shutdown and tests).
    void waitUntilDone() const;

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    bool running_ = false;
};

}  // namespace client
