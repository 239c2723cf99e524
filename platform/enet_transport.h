// The UDP transport on ENet.
//
// Channel 0 carries reliable sequenced packets, channel 1 unreliable sequenced
// ones. A payload larger than one datagram is fragmented by ENet and arrives
// whole (or, on the unreliable channel, not at all); the largest payload
// accepted is one framed server text (2 + 4093 bytes).
//
// Everything runs on the caller's thread: nothing is sent or received outside
// update(), which also flushes what was queued since the last call.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/transport.h"

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace platform {

/// The largest payload either side sends or accepts: one 4093-byte text and its count.
inline constexpr std::size_t kMaxPayloadBytes = 2 + 4093;

/// Calls enet_initialize once per process (and enet_deinitialize at exit); safe
/// from any role. False when ENet could not be initialised.
bool ensureEnetInitialized();

class EnetServerTransport final : public ServerTransport {
  public:
    /// `reliableWindow`: packets in flight per connection (see the .cpp for how it
    /// maps onto ENet). `capacity`: the connections served at once (the setting
    /// `ccu`); a connect past it waits unanswered. 0 stands for ENet's ceiling, 4095.
    explicit EnetServerTransport(int reliableWindow = 32, std::size_t capacity = 0);
    /// Tells every connected peer at once that the server is going, then closes the socket.
    ~EnetServerTransport() override;
    EnetServerTransport(const EnetServerTransport&) = delete;
    EnetServerTransport& operator=(const EnetServerTransport&) = delete;

    bool listen(std::uint16_t port) override;
    bool listening() const override { return host_ != nullptr; }
    std::uint16_t port() const override;
    /// Takes in what arrived with one ENet service call (another only when that one
    /// read all it reads at a time) and hands over the events it queued.
    void update() override;
    ConnectionId accept() override;
    NetworkEvent popEvent(ConnectionId id) override;
    std::vector<ConnectionId> takeReady() override;
    /// Flushes, then waits on the socket.
    void flush() override;
    void flushAndWait(std::chrono::nanoseconds timeout) override;
    bool send(ConnectionId id, Channel channel, std::span<const std::uint8_t> payload) override;
    void close(ConnectionId id) override;
    std::size_t capacity() const override;
    void setConnectionsPerAddress(std::size_t limit) override;

  private:
    /// Files one event ENet handed over.
    void take(const _ENetEvent& event);
    void markReady(ConnectionId id);

    /// Limits the reliable data in flight to `reliableWindow_` datagrams.
    void capWindow(_ENetPeer* peer) const;
    void applyPerAddressCap();

    struct Peer {
        _ENetPeer* peer = nullptr;  // null once ENet reported the disconnect
        std::deque<NetworkEvent> events;
        bool ready = false;  // listed for the next takeReady()
    };
    _ENetHost* host_ = nullptr;
    int reliableWindow_;
    std::size_t perAddress_ = 0;
    ConnectionId nextId_ = 1;
    std::unordered_map<ConnectionId, Peer> peers_;  // until each one's Disconnect is popped
    std::deque<ConnectionId> pendingAccept_;        // in arrival order
    std::vector<ConnectionId> ready_;               // in the order of their first event
    std::size_t peerSlots_;
    bool queued_ = false;     // something was sent since the last flush
    bool busyFrame_ = false;  // data arrived since the last wait
};

class EnetClientTransport final : public ClientTransport {
  public:
    EnetClientTransport();
    /// Sends from `localAddress` (an IPv4 text, any free port) instead of the address
    /// the system picks: a load tool spreads its connections over many loopback
    /// addresses this way.
    explicit EnetClientTransport(std::string localAddress);
    /// Disconnects (see disconnect()) and closes the socket.
    ~EnetClientTransport() override;
    EnetClientTransport(const EnetClientTransport&) = delete;
    EnetClientTransport& operator=(const EnetClientTransport&) = delete;

    /// Resolves `host` (a name or an IPv4 text) and starts connecting. False when
    /// a connection is already open or being opened, or the name does not resolve.
    /// An attempt that gets no answer for 60 s ends with a Disconnect event.
    bool connect(const std::string& host, std::uint16_t port) override;
    bool connected() const override { return connected_; }
    void update(int waitMs = 0) override;
    NetworkEvent pop() override;
    /// Refused when not connected or when the payload exceeds kMaxPayloadBytes.
    bool send(Channel channel, std::span<const std::uint8_t> payload) override;
    /// Ends the connection at once for this side (no Disconnect event is queued
    /// here). ENet closes it once the server has acknowledged everything sent
    /// before, which takes further update() calls; the destructor cuts it short.
    void disconnect() override;
    /// The socket's descriptor once connect() created it (-1 before), for a caller
    /// that waits on many connections at once.
    int socketHandle() const;

  private:
    std::string localAddress_;  // empty: the system's choice
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;     // the connection being opened or open
    _ENetPeer* closing_ = nullptr;  // a closed connection still delivering its last packets
    bool connected_ = false;
    std::deque<NetworkEvent> events_;
};

}  // namespace platform
