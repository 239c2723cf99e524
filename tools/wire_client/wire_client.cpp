/*
 * Turns an event-driven transport into a client with blocking waits for messages. pump() is the
 * one place that collects events: it moves decoded payloads into received_ and notes when a
 * connection attempt ends. The waiting methods call pump() in short slices until their condition
 * holds or the deadline passes. Messages are handed out from received_, which grows only inside
 * pump().
 */
#include "tools/wire_client/wire_client.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "protocol/wire.h"

namespace tools {
namespace {

// The longest single wait inside waitFor() and waitConnected(): short enough that
// a deadline is kept to within a few milliseconds.
constexpr int kPumpSliceMs = 5;

// With 1500 ms left this gives 5, with 3 left it gives 3, and after the deadline 0, so the
// requested wait does not reach past the deadline.
int sliceUntil(std::int64_t remainingMs) {
    return static_cast<int>(std::clamp<std::int64_t>(remainingMs, 0, kPumpSliceMs));
}

}  // namespace

// The steady clock does not follow changes to the system time, so a clock adjustment cannot
// shorten or stretch a time-out.
std::int64_t WireClient::steadyNowMs() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

WireClient::WireClient(platform::ClientTransport& transport, Clock now)
    : transport_(transport), now_(std::move(now)) {}

bool WireClient::connect(const std::string& host, std::uint16_t port) {
    connecting_ = transport_.connect(host, port);
    return connecting_;
}

bool WireClient::waitConnected(int timeoutMs) {
    const std::int64_t deadline = now_() + timeoutMs;
    while (!connected()) {
        const std::int64_t remaining = deadline - now_();
        // connecting_ turns false when connect() is refused or pump() sees a Disconnect, so a
        // failed attempt returns early instead of using up the time-out.
        if (!connecting_ || remaining <= 0) {
            return false;
        }
        pump(sliceUntil(remaining));
    }
    return true;
}

void WireClient::disconnect() {
    transport_.disconnect();
    connecting_ = false;
}

void WireClient::pump(int waitMs) {
    transport_.update(waitMs);
    for (platform::NetworkEvent event = transport_.pop();
         event.type != platform::NetworkEvent::Type::Empty; event = transport_.pop()) {
        switch (event.type) {
            case platform::NetworkEvent::Type::Data:
                if (auto message = protocol::DecodeServerPayload(event.payload)) {
                    received_.push_back(std::move(*message));
                } else {
                    ++undecodable_;
                }
                break;
            case platform::NetworkEvent::Type::Connect:
            case platform::NetworkEvent::Type::Disconnect:
                // Either event ends the attempt; whether it succeeded is left to connected().
                connecting_ = false;
                break;
            case platform::NetworkEvent::Type::Empty:
                break;
        }
    }
}

bool WireClient::send(const protocol::Net_Message& message, std::size_t limit) {
    return transport_.send(platform::Channel::Reliable,
                           protocol::EncodeClientMessage(message, limit));
}

bool WireClient::sendUnreliable(const protocol::Net_Message& message) {
    return transport_.send(platform::Channel::Unreliable, protocol::EncodeClientMessage(message));
}

std::optional<protocol::Net_Message> WireClient::waitFor(const Predicate& predicate,
                                                         int timeoutMs) {
    const std::int64_t deadline = now_() + timeoutMs;
    for (;;) {
        // The queue is searched before the deadline is checked, so a match received earlier is
        // returned even with a time-out of 0. Messages that do not match stay queued for later
        // calls.
        if (auto message = takeFirst(predicate)) {
            return message;
        }
        const bool live = connected() || connecting_;
        const std::int64_t remaining = deadline - now_();
        if (!live || remaining <= 0) {
            // One last look, so a message that is already waiting in the transport
            // is not lost to the deadline.
            pump(0);
            return takeFirst(predicate);
        }
        pump(sliceUntil(remaining));
    }
}

std::optional<protocol::Net_Message> WireClient::waitForCode(std::int32_t oprator, int timeoutMs) {
    return waitFor([oprator](const protocol::Net_Message& m) { return m.oprator == oprator; },
                   timeoutMs);
}

std::vector<protocol::Net_Message> WireClient::drain() {
    std::vector<protocol::Net_Message> all(std::make_move_iterator(received_.begin()),
                                           std::make_move_iterator(received_.end()));
    // The moved-from elements are still in the queue, so it has to be cleared.
    received_.clear();
    return all;
}

// Takes the oldest match and leaves the others in arrival order.
std::optional<protocol::Net_Message> WireClient::takeFirst(const Predicate& predicate) {
    const auto found = std::find_if(received_.begin(), received_.end(), predicate);
    if (found == received_.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which invalidates found.
    protocol::Net_Message message = std::move(*found);
    received_.erase(found);
    return message;
}

}  // namespace tools
