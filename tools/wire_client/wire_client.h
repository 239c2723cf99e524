// A headless client of the game protocol: what tests, the probe and load tools
// speak through.
//
// It runs over any ClientTransport (ENet for a real server, the memory transport
// in tests) on the caller's thread: nothing moves unless pump() (or a wait built
// on it) is called. Every server payload is read at 4093 bytes, deciphered with
// the process-wide pass phrase (protocol::data::SetPassPhrase) and parsed; the
// messages queue up in arrival order until taken with waitFor() or drain().
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/transport.h"
#include "protocol/fixed_string.h"
#include "protocol/net_message.h"

namespace tools {

class WireClient {
  public:
    /// Milliseconds on any monotonic scale; only differences are used.
    using Clock = std::function<std::int64_t()>;
    using Predicate = std::function<bool(const protocol::Net_Message&)>;

    /// The monotonic wall clock, in milliseconds.
    static std::int64_t steadyNowMs();

    /// `transport` must outlive the client. `now` is the time source of the waits;
    /// a fake one must move forward from call to call, or a wait never ends.
    explicit WireClient(platform::ClientTransport& transport, Clock now = &steadyNowMs);

    /// Starts connecting; false when the transport cannot even start.
    bool connect(const std::string& host, std::uint16_t port);
    /// Pumps until connected; false when `timeoutMs` passed or the attempt failed.
    bool waitConnected(int timeoutMs);
    bool connected() const { return transport_.connected(); }
    /// Closes the connection; queued messages stay.
    void disconnect();

    /// Services the transport once (waiting up to `waitMs` for the first event) and
    /// queues every server message that arrived. A payload that is not a readable,
    /// decipherable envelope is counted in undecodable() and skipped.
    void pump(int waitMs = 0);

    /// Sends `message` as plain JSON framed at `limit` bytes (509; the player's
    /// error report, code 60, goes at 4093) on the reliable channel.
    bool send(const protocol::Net_Message& message,
              std::size_t limit = protocol::kCapacity512Limit);
    /// The same on the unreliable channel: the server-time request (code 20).
    bool sendUnreliable(const protocol::Net_Message& message);

    /// The first queued message that satisfies `predicate`, taken out of the queue
    /// (the others stay in order). Pumps until one arrives; nothing when
    /// `timeoutMs` passes first, or when the connection is gone and nothing that
    /// matches is queued.
    std::optional<protocol::Net_Message> waitFor(const Predicate& predicate, int timeoutMs);
    /// waitFor() with the first message of code `oprator`.
    std::optional<protocol::Net_Message> waitForCode(std::int32_t oprator, int timeoutMs);

    /// Takes every queued message, oldest first.
    std::vector<protocol::Net_Message> drain();

    /// Server payloads skipped because they could not be decoded.
    std::size_t undecodable() const { return undecodable_; }

  private:
    std::optional<protocol::Net_Message> takeFirst(const Predicate& predicate);

    platform::ClientTransport& transport_;
    Clock now_;
    bool connecting_ = false;  // connect() started, neither Connect nor Disconnect seen
    std::deque<protocol::Net_Message> received_;
    std::size_t undecodable_ = 0;
};

}  // namespace tools
