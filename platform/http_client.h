// An HTTP client that never blocks the frame.
//
// Requests run on libcurl's multi interface: `start` only queues the transfer, and
// `poll` (called once a frame by whoever waits) moves every transfer on without
// waiting. Name lookups use libcurl's threaded resolver, so a slow DNS answer does
// not stall the frame either. Each request carries a connect and a total time-out,
// so a dead service costs its caller that long at most, and the frame nothing.
//
// Every request ends with a result: a request that libcurl refuses to set up or to
// queue, and every running one when libcurl's multi handle fails, finish at once as
// not answered, so nobody waits for an outcome that would never come.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    /// Sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 10000;
};

struct HttpResult {
    /// False when no HTTP answer came (no connection, time-out, bad address).
    bool answered = false;
    /// The HTTP status when answered, else 0.
    long status = 0;

    /// Only a 2xx answer counts as done.
    bool succeeded() const { return answered && status >= 200 && status < 300; }
};

class HttpClient {
  public:
    using RequestId = std::uint64_t;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a request; its result is taken with `take` once `poll` has finished it
    /// (at once, when it could not even be queued).
    RequestId start(const HttpRequest& request);
    /// Moves every transfer on without waiting.
    void poll();
    /// The result of a finished request (once), or nothing while it runs.
    std::optional<HttpResult> take(RequestId id);
    /// Stops a request that is still running; it leaves no result.
    void cancel(RequestId id);
    std::size_t running() const;

  private:
    struct Transfer;
    struct Multi;
    void finish(RequestId id, HttpResult result);

    std::unique_ptr<Multi> multi_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::map<RequestId, HttpResult> finished_;
};

}  // namespace platform
