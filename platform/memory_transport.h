// An in-memory transport for tests: a server end and any number of client ends
// that exchange payloads with no network. Nothing moves until the receiving end
// calls update(), so a test decides frame by frame what each side sees:
//  - client connect(): the server takes the connection in on its next update()
//    (accept() then hands connections out in the order connect() was called),
//    and the client sees its Connect event on its own update() after that;
//  - a payload sent by one side reaches the other on the other side's update();
//  - client disconnect() (or destruction): the server sees Disconnect on its next
//    update(); from then on the server's sends to that id are refused;
//  - server close(id): the server pops Disconnect for it at once, the client sees
//    Disconnect on its next update();
//  - a connect past the network's capacity or its address's cap waits, as an
//    unanswered ENet connect keeps trying, until the server's update() finds room.
// Ids count up from 1 per network and are never reused.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/transport.h"

namespace platform {

class MemoryNetwork;

class MemoryServerTransport final : public ServerTransport {
  public:
    explicit MemoryServerTransport(MemoryNetwork& network) : network_(network) {}
    /// Stops listening; the network forgets this end.
    ~MemoryServerTransport() override;
    MemoryServerTransport(const MemoryServerTransport&) = delete;
    MemoryServerTransport& operator=(const MemoryServerTransport&) = delete;

    /// False when another server end already listens on this network. Port 0
    /// stands for kMemoryDefaultPort.
    bool listen(std::uint16_t port) override;
    bool listening() const override { return listening_; }
    std::uint16_t port() const override { return listening_ ? port_ : 0; }
    void update() override;
    ConnectionId accept() override;
    /// Type::Empty for an id that is unknown, not yet taken in, or already gone.
    NetworkEvent popEvent(ConnectionId id) override;
    std::vector<ConnectionId> takeReady() override;
    void flush() override {}
    void flushAndWait(std::chrono::nanoseconds) override {}
    /// Refused for an unknown id, for an id whose Disconnect this end has taken in,
    /// and for a payload above MemoryNetwork::maxPayload.
    bool send(ConnectionId id, Channel channel, std::span<const std::uint8_t> payload) override;
    void close(ConnectionId id) override;
    std::size_t capacity() const override;
    void setConnectionsPerAddress(std::size_t limit) override { perAddress_ = limit; }

  private:
    /// True when a connection from `address` fits the capacity and the address's cap.
    bool hasRoomFor(const std::string& address) const;

    MemoryNetwork& network_;
    bool listening_ = false;
    std::uint16_t port_ = 0;
    std::size_t perAddress_ = 0;
    std::vector<ConnectionId> ready_;
};

/// The port a memory server listens on when asked for port 0.
inline constexpr std::uint16_t kMemoryDefaultPort = 7777;

class MemoryClientTransport final : public ClientTransport {
  public:
    explicit MemoryClientTransport(MemoryNetwork& network) : network_(network) {}
    /// Disconnects an open or opening connection.
    ~MemoryClientTransport() override;
    MemoryClientTransport(const MemoryClientTransport&) = delete;
    MemoryClientTransport& operator=(const MemoryClientTransport&) = delete;

    /// `host` is ignored; false when no server end listens on `port`, or when this
    /// end has a connection open or opening.
    bool connect(const std::string& host, std::uint16_t port) override;
    bool connected() const override { return link_ != 0 && connected_; }
    void update(int waitMs = 0) override;
    NetworkEvent pop() override;
    /// Refused before the Connect event, after disconnect(), and above maxPayload.
    bool send(Channel channel, std::span<const std::uint8_t> payload) override;
    void disconnect() override;

    /// The server-side id of this end's latest connection (0 before connect()).
    ConnectionId serverSideId() const { return link_; }
    /// The source address the server sees for this end's next connect.
    void setSourceAddress(std::string address) { sourceAddress_ = std::move(address); }

  private:
    MemoryNetwork& network_;
    std::string sourceAddress_ = "127.0.0.1";
    ConnectionId link_ = 0;
    bool open_ = false;       // connect() called, disconnect() not yet
    bool connected_ = false;  // the Connect event has been taken in
    std::deque<NetworkEvent> inbox_;
};

/// The shared medium of one test. Payloads are handed over whole and in order;
/// the unreliable channel delivers everything too (tests of loss use ENet).
/// It must outlive every end made on it.
class MemoryNetwork {
  public:
    /// Payloads larger than this are refused by `send`, as a real transport would.
    std::size_t maxPayload = 2 + 4093;
    /// Connections the server end holds at once (ENet's table holds 4095).
    std::size_t capacity = 4095;

    /// Number of client connections the server has not popped Disconnect for yet.
    std::size_t openLinks() const;

  private:
    friend class MemoryServerTransport;
    friend class MemoryClientTransport;
    struct Link {
        std::deque<NetworkEvent> toServer;     // delivered to the server on its update()
        std::deque<NetworkEvent> serverInbox;  // taken in, waiting for popEvent
        bool ready = false;                    // listed for the next takeReady()
        std::deque<NetworkEvent> toClient;     // delivered to the client on its update()
        std::string address;                   // the client end's source address
        bool takenIn = false;                  // the server's update() has seen the connect
        bool clientClosed = false;             // the client end disconnected
        bool serverClosed = false;             // the server end closed it
        bool serverDone = false;         // the server popped its Disconnect; the client has not yet
        bool disconnectTakenIn = false;  // the server's update() has seen the disconnect
    };
    MemoryServerTransport* server_ = nullptr;
    std::uint16_t serverPort_ = 0;
    ConnectionId nextId_ = 1;
    std::map<ConnectionId, Link> links_;      // until the server pops the link's Disconnect
    std::deque<ConnectionId> pendingAccept_;  // connect() called, not yet taken in
    std::deque<ConnectionId> acceptable_;     // taken in by update(), not yet accepted
};

}  // namespace platform
