// The datagram transport, as the server and the clients use it.
//
// Two channels: `Reliable` (reliable, sequenced) and `Unreliable` (unreliable,
// sequenced: late packets are dropped, order is kept). One payload is one
// framed text (see protocol/fixed_string.h).
//
// The server side follows the accept-then-pop model of the network loop:
// `update()` takes in what the network delivered, `accept()` hands out new
// connections one at a time, and `popEvent(id)` gives one connection's events in
// arrival order. A connection keeps its id from acceptance until its
// `Disconnect` event has been popped; ids count up from 1 and are never reused
// within one transport's life, so a late send can never reach a stranger.
//
// Two implementations: ENet over UDP (enet_transport.h) and an in-memory pair
// for tests (memory_transport.h), which lets a test decide exactly which
// events arrive in which frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class Channel : std::uint8_t { Reliable = 0, Unreliable = 1 };

/// A connection's internal id; 0 is "no connection".
using ConnectionId = std::uint64_t;
inline constexpr ConnectionId kNoConnection = 0;

struct NetworkEvent {
    enum class Type { Empty, Connect, Data, Disconnect };
    Type type = Type::Empty;
    Channel channel = Channel::Reliable;
    std::vector<std::uint8_t> payload;
};

/// The listening side.
class ServerTransport {
  public:
    virtual ~ServerTransport() = default;
    /// Binds every local IPv4 address on `port` (0 picks a free port) and listens.
    virtual bool listen(std::uint16_t port) = 0;
    virtual bool listening() const = 0;
    /// The bound port, or 0 when not listening.
    virtual std::uint16_t port() const = 0;
    /// Takes in everything the network has delivered, without waiting.
    virtual void update() = 0;
    /// The next new connection, or kNoConnection when none is pending.
    virtual ConnectionId accept() = 0;
    /// The next event of one accepted connection (Type::Empty when none is left).
    virtual NetworkEvent popEvent(ConnectionId id) = 0;
    /// The accepted connections that were given events since the last call, each
    /// once, in the order their first event arrived: the loop visits these only, so
    /// an idle connection costs nothing per frame.
    virtual std::vector<ConnectionId> takeReady() = 0;
    /// Sends everything queued so far, without waiting.
    virtual void flush() = 0;
    /// Sends everything queued so far, then waits until a datagram arrives or
    /// `timeout` has passed: the server's loop waits here between frames instead of
    /// sleeping blind. An in-memory transport returns at once.
    virtual void flushAndWait(std::chrono::nanoseconds timeout) = 0;
    /// Queues one payload; false when refused (unknown or gone connection, payload
    /// too large, transport failure). Nothing is retried.
    virtual bool send(ConnectionId id, Channel channel, std::span<const std::uint8_t> payload) = 0;

    /// Ends an accepted connection from this side: the peer is told, its slot is free
    /// at once, and its `Disconnect` event follows here like any other; nothing it
    /// sent that was not popped yet is delivered. Does nothing for an unknown or gone id.
    virtual void close(ConnectionId id) = 0;
    /// Connections the transport can hold at once, open or being opened; a connect
    /// past it gets no answer until a slot frees.
    virtual std::size_t capacity() const = 0;
    /// Connections one source address may hold at once (0: no cap). A connect past it
    /// gets no answer until one of that address's connections ends, so a single host
    /// cannot take the whole table; the client's connect attempts go on meanwhile.
    virtual void setConnectionsPerAddress(std::size_t limit) = 0;
};

/// The connecting side (player client, console, probe).
class ClientTransport {
  public:
    virtual ~ClientTransport() = default;
    /// Starts connecting; a `Connect` event follows when the server answers.
    /// False when the attempt cannot even start.
    virtual bool connect(const std::string& host, std::uint16_t port) = 0;
    /// True from the `Connect` event until the connection is closed or lost.
    virtual bool connected() const = 0;
    /// Takes in what the network has delivered, without waiting (or up to `waitMs`).
    virtual void update(int waitMs = 0) = 0;
    /// The next event: Connect, Data, Disconnect (the server went away or never
    /// answered) or Empty.
    virtual NetworkEvent pop() = 0;
    /// Queues one payload; false when refused (not connected, payload too large,
    /// transport failure). Nothing is retried.
    virtual bool send(Channel channel, std::span<const std::uint8_t> payload) = 0;
    /// Closes the connection (a `Disconnect` event follows on the server; none is
    /// queued on this side). A new connect() may follow.
    virtual void disconnect() = 0;
};

}  // namespace platform
