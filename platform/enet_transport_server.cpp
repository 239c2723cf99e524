#include <poll.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/enet_transport.h"
#include "platform/enet_transport_detail.h"

namespace platform {
namespace {

// ENet sizes its peer table when the host is created and walks all of it on every
// service call, so the table holds the configured capacity, not ENet's ceiling (the
// largest peer id its protocol can carry).
std::size_t peerTableSize(std::size_t capacity) {
    return capacity == 0 ? std::size_t{ENET_PROTOCOL_MAXIMUM_PEER_ID}
                         : std::min<std::size_t>(capacity, ENET_PROTOCOL_MAXIMUM_PEER_ID);
}

// The socket buffers hold about a second of peak traffic (some 18,000 replies of
// 640 bytes out, as many requests in), so a long frame is absorbed instead of
// costing dropped datagrams and seconds of ENet resends. As root the system's
// ceiling does not apply; elsewhere the largest size it allows is taken.
constexpr int kSocketBufferBytes = 16 * 1024 * 1024;

void enlargeBuffers(ENetSocket socket) {
    for (const auto& [forced, plain] :
         {std::pair{SO_RCVBUFFORCE, SO_RCVBUF}, std::pair{SO_SNDBUFFORCE, SO_SNDBUF}}) {
        if (setsockopt(socket, SOL_SOCKET, forced, &kSocketBufferBytes,
                       sizeof kSocketBufferBytes) != 0) {
            setsockopt(socket, SOL_SOCKET, plain, &kSocketBufferBytes, sizeof kSocketBufferBytes);
        }
    }
}

// The reliability window is counted in packets in flight per connection. ENet
// counts its flow-control window in bytes of reliable data sent and not yet
// acknowledged, so a window of N packets becomes N full datagrams' worth of
// bytes (N x 1400). ENet's sequence windows (16 x 4096 sequence numbers per
// channel) are far larger and are left alone. One difference remains: when the
// window is full ENet holds further reliable packets back until acknowledgements
// arrive instead of refusing them, so a burst is delayed, never lost.
//
// ENet renegotiates the window about a second after connecting (its bandwidth
// limit exchange sets it back to the maximum), so the cap is laid on again before
// every send rather than once.
enet_uint32 windowBytes(int reliableWindow) {
    const auto packets = static_cast<enet_uint32>(std::max(reliableWindow, 1));
    return std::clamp<enet_uint32>(packets * ENET_HOST_DEFAULT_MTU,
                                   ENET_PROTOCOL_MINIMUM_WINDOW_SIZE,
                                   ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
}

// The connection id lives in the peer's user data; ENet's own slot index is
// reused as soon as a slot frees up, the id never is.
void storeId(ENetPeer* peer, ConnectionId id) {
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

// At most this many service calls in one frame: about 0.3 ms each at 4,000
// connections, and at a thousand frames a second still thousands of connects a second.
constexpr int kServiceCallsPerUpdate = 4;

ConnectionId idOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

EnetServerTransport::EnetServerTransport(int reliableWindow, std::size_t capacity)
    : reliableWindow_(reliableWindow), peerSlots_(peerTableSize(capacity)) {
    peers_.reserve(peerSlots_);
}

EnetServerTransport::~EnetServerTransport() {
    if (host_ == nullptr) {
        return;
    }
    // Without this the clients would only notice the server's end after their
    // 30 s disconnect time-out.
    for (auto& [id, peer] : peers_) {
        if (peer.peer != nullptr) {
            enet_peer_disconnect_now(peer.peer, 0);
        }
    }
    enet_host_destroy(host_);
}

bool EnetServerTransport::listen(std::uint16_t port) {
    if (host_ != nullptr || !ensureEnetInitialized()) {
        return false;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    host_ = enet_host_create(&address, peerSlots_, enet_detail::kChannelCount, 0, 0);
    if (host_ == nullptr) {
        return false;
    }
    enlargeBuffers(host_->socket);
    host_->maximumPacketSize = kMaxPayloadBytes;
    applyPerAddressCap();
    return true;
}

void EnetServerTransport::setConnectionsPerAddress(std::size_t limit) {
    perAddress_ = limit;
    applyPerAddressCap();
}

// ENet itself leaves unanswered a connect from an address that already holds
// `duplicatePeers` connections (counting those still completing their handshake).
void EnetServerTransport::applyPerAddressCap() {
    if (host_ != nullptr)
        host_->duplicatePeers = perAddress_ == 0 ? peerSlots_ : perAddress_;
}

std::size_t EnetServerTransport::capacity() const {
    return peerSlots_;
}

void EnetServerTransport::close(ConnectionId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.peer == nullptr)
        return;
    // At once rather than after a farewell exchange: the slot is free for the next
    // connect in this very frame, and ENet reports no event of its own for it.
    ENetPeer* peer = found->second.peer;
    peer->data = nullptr;
    enet_peer_disconnect_now(peer, 0);
    found->second.peer = nullptr;
    found->second.events.erase(
        std::remove_if(found->second.events.begin(), found->second.events.end(),
                       [](const NetworkEvent& e) { return e.type == NetworkEvent::Type::Data; }),
        found->second.events.end());
    NetworkEvent disconnect;
    disconnect.type = NetworkEvent::Type::Disconnect;
    found->second.events.push_back(std::move(disconnect));
    markReady(id);
}

std::uint16_t EnetServerTransport::port() const {
    // ENet reads the bound address back from the socket, so port 0 shows the one picked.
    return host_ != nullptr ? host_->address.port : 0;
}

void EnetServerTransport::update() {
    if (host_ == nullptr) {
        return;
    }
    // Every service call walks the whole peer table twice (sends and timers before
    // and after it reads the socket), which at thousands of connections is most of
    // an idle frame. So one call takes in what arrived, and the events it queued are
    // then handed over without walking again. It goes once more only when that call
    // stopped before reading all it reads at a time (up to 256 datagrams): ENet hands
    // a connect over as soon as it meets one, and a connection's time-out before it
    // reads at all. A burst of connects (one call each) is taken a few per frame,
    // and a full batch ends the frame's reading; the rest waits in the socket's
    // buffer, so that the frame stays short.
    //
    // ENet marks its bandwidth limits for recalculation on every connect and
    // disconnect, and the next recalculation (once a second) sends every connected
    // peer a reliable limits command and takes its acknowledgement: thousands of
    // datagrams in one frame while players arrive, for limits that are unlimited
    // here and never change. Each peer learnt them in its connect handshake.
    // The mark is cleared before every call, so no call finds it set.
    bool more = true;
    for (int calls = 0; more && calls < kServiceCallsPerUpdate; ++calls) {
        const enet_uint32 receivedBefore = host_->totalReceivedPackets;
        ENetEvent event;
        host_->recalculateBandwidthLimits = 0;
        int got = enet_host_service(host_, &event, 0);
        const bool readAny = host_->totalReceivedPackets != receivedBefore;
        more = got > 0 && (event.type == ENET_EVENT_TYPE_CONNECT ||
                           (event.type == ENET_EVENT_TYPE_DISCONNECT && !readAny));
        for (; got > 0; got = enet_host_check_events(host_, &event))
            take(event);
    }
    // No flush here: each service call has sent what was queued (and the
    // acknowledgements), and the frame's replies leave in flushAndWait.
}

void EnetServerTransport::take(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            const ConnectionId id = nextId_++;
            storeId(event.peer, id);
            enet_detail::applyConnectionSettings(event.peer, enet_detail::kDisconnectTimeoutMs);
            capWindow(event.peer);
            peers_[id].peer = event.peer;
            pendingAccept_.push_back(id);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const auto found = peers_.find(idOf(event.peer));
            if (found == peers_.end() || found->second.peer == nullptr) {
                enet_packet_destroy(event.packet);
                break;
            }
            found->second.events.push_back(
                enet_detail::takeDataEvent(event.packet, event.channelID));
            markReady(found->first);
            busyFrame_ = true;
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            // A peer that never completed its handshake has no id and no event.
            const auto found = peers_.find(idOf(event.peer));
            event.peer->data = nullptr;
            if (found == peers_.end() || found->second.peer == nullptr) {
                break;
            }
            found->second.peer = nullptr;
            NetworkEvent disconnect;
            disconnect.type = NetworkEvent::Type::Disconnect;
            found->second.events.push_back(std::move(disconnect));
            markReady(found->first);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

void EnetServerTransport::markReady(ConnectionId id) {
    Peer& peer = peers_.at(id);
    if (!peer.ready) {
        peer.ready = true;
        ready_.push_back(id);
    }
}

std::vector<ConnectionId> EnetServerTransport::takeReady() {
    std::vector<ConnectionId> ready;
    ready.swap(ready_);
    for (const ConnectionId id : ready) {
        if (const auto found = peers_.find(id); found != peers_.end())
            found->second.ready = false;
    }
    return ready;
}

void EnetServerTransport::flush() {
    // A flush walks every peer: only when this frame queued something.
    if (host_ != nullptr && queued_) {
        enet_host_flush(host_);
        queued_ = false;
    }
}

void EnetServerTransport::flushAndWait(std::chrono::nanoseconds timeout) {
    if (host_ == nullptr)
        return;
    flush();
    const bool busy = busyFrame_;
    busyFrame_ = false;
    if (timeout <= std::chrono::nanoseconds::zero())
        return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    const timespec wait{static_cast<time_t>(seconds.count()),
                        static_cast<long>((timeout - seconds).count())};
    // After a frame that had traffic the loop keeps its pace, so everything arriving
    // meanwhile is taken in one frame; after an idle frame the next datagram starts a
    // frame at once, so a lone request costs a network round trip and no more.
    if (busy) {
        nanosleep(&wait, nullptr);
        return;
    }
    pollfd socket{host_->socket, POLLIN, 0};
    ppoll(&socket, 1, &wait, nullptr);
}

void EnetServerTransport::capWindow(_ENetPeer* peer) const {
    peer->windowSize = std::min(peer->windowSize, windowBytes(reliableWindow_));
}

ConnectionId EnetServerTransport::accept() {
    while (!pendingAccept_.empty()) {
        const ConnectionId id = pendingAccept_.front();
        pendingAccept_.pop_front();
        // Skips a connection whose Disconnect was already popped before it was accepted.
        if (peers_.contains(id)) {
            return id;
        }
    }
    return kNoConnection;
}

NetworkEvent EnetServerTransport::popEvent(ConnectionId id) {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.events.empty()) {
        return {};
    }
    NetworkEvent event = std::move(found->second.events.front());
    found->second.events.pop_front();
    if (event.type == NetworkEvent::Type::Disconnect) {
        peers_.erase(found);
    }
    return event;
}

bool EnetServerTransport::send(ConnectionId id, Channel channel,
                               std::span<const std::uint8_t> payload) {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.peer == nullptr) {
        return false;
    }
    capWindow(found->second.peer);
    queued_ = true;
    return enet_detail::sendPacket(found->second.peer, channel, payload);
}

}  // namespace platform
