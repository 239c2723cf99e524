/*
 * Runs one endpoint choice at a time through a runner and passes the answer back through a shared
 * block guarded by a mutex. The running flag lies outside that block and is touched only by the
 * owner's calls, never by the task.
 */
#include "client/net/endpoint_lookup.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace client {

struct EndpointLookup::Shared {
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<EndpointAnswer> answer;  // set once by the task
};

void RunOnDetachedThread(std::function<void()> task) {
    std::thread(std::move(task)).detach();
}

EndpointLookup::EndpointLookup() = default;
EndpointLookup::~EndpointLookup() = default;

void EndpointLookup::start(const protocol::ServerData& settings, NameResolver resolve,
                           const TaskRunner& runner) {
    if (running_)
        return;
    shared_ = std::make_shared<Shared>();
    running_ = true;
    // Captures copies and the shared block, never `this`, because the owner may be gone when the
    // task ends.
    runner([shared = shared_, settings, resolve = std::move(resolve)] {
        EndpointAnswer answer;
        answer.endpoint = ChooseEndpoint(settings, resolve, answer.errorLine);
        // Locked only after the lookup, so a polling take() does not wait for the resolver.
        const std::lock_guard lock(shared->mutex);
        shared->answer = std::move(answer);
        shared->finished.notify_all();
    });
}

std::optional<EndpointAnswer> EndpointLookup::take() {
    if (!running_)
        return std::nullopt;
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->answer)
        return std::nullopt;
    running_ = false;
    return std::move(shared_->answer);
}

void EndpointLookup::waitUntilDone() const {
    if (!running_)
        return;
    std::unique_lock lock(shared_->mutex);
    // The predicate covers a task that finished before the wait began. The answer stays in place
    // for take(), and running() stays true until then.
    shared_->finished.wait(lock, [this] { return shared_->answer.has_value(); });
}

}  // namespace client
