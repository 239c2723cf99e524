/*
 * Measures round trips on a connection of its own, from its own thread. connect() must succeed
 * before start(), since run() uses the connection without checking it. The thread alone touches
 * the client and latencies_ until stop() has joined it, so only the stop flag is atomic.
 */
#include "tools/load/stall_probe.h"

#include <poll.h>

#include <chrono>
#include <deque>

#include "protocol/message_codes.h"

namespace tools::load {
namespace {

constexpr double kIntervalSeconds = 0.005;
constexpr int kConnectTimeoutMs = 5000;

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool StallProbe::connect(const LoadOptions& options, const Account& account) {
    connection_ = std::make_unique<LoadConnection>(-1, account, "127.0.0.1");
    WireClient& client = *connection_->client;
    if (!client.connect(options.host, options.port) || !client.waitConnected(kConnectTimeoutMs))
        return false;
    // The answer is not awaited here; run() later drops whatever is not an echo.
    client.send(protocol::MakeMessage(protocol::NetMsg_Main::clientWantEvaluationLoginData,
                                      account.deviceId + "," + account.phone));
    client.pump(0);  // out now: nothing services the probe until its phase starts
    return true;
}

void StallProbe::start() {
    // Cleared before the thread exists, or a second run would end at once.
    stopping_ = false;
    latencies_ = {};
    thread_ = std::thread([this] { run(); });
}

Latencies StallProbe::stop() {
    stopping_ = true;
    // Joining first makes latencies_ complete and free to read without a lock.
    if (thread_.joinable())
        thread_.join();
    return latencies_;
}

void StallProbe::run() {
    WireClient& client = *connection_->client;
    std::deque<double> sentAt;
    double nextSend = nowSeconds();
    const auto echo = protocol::MakeMessage(protocol::NetMsg_Main::testConnection, "stall-probe");
    while (!stopping_) {
        const double now = nowSeconds();
        if (now >= nextSend) {
            sentAt.push_back(now);
            client.send(echo);
            // Counted from the actual send, so a delayed loop does not catch up with a burst.
            nextSend = now + kIntervalSeconds;
        }
        pollfd socket{connection_->transport->socketHandle(), POLLIN, 0};
        // Waits at most 1 ms, which keeps the loop from spinning and the next send close to its
        // time.
        poll(&socket, 1, 1);
        client.pump(0);
        const double received = nowSeconds();
        for (const protocol::Net_Message& m : client.drain()) {
            if (m.oprator == protocol::code(protocol::NetMsg_Main::testConnection) &&
                !sentAt.empty()) {
                latencies_.add((received - sentAt.front()) * 1000);
                sentAt.pop_front();
            }
        }
    }
}

}  // namespace tools::load
