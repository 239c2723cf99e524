#include "platform/enet_transport.h"
#include "platform/enet_transport_detail.h"

#include <utility>

namespace platform {

EnetClientTransport::EnetClientTransport() = default;

EnetClientTransport::EnetClientTransport(std::string localAddress)
    : localAddress_(std::move(localAddress)) {}

namespace {

// One slot for the open connection and one for a closed one that still delivers
// its last packets, so a reconnect need not wait for the old one to finish.
constexpr std::size_t kPeerSlots = 2;

// Flushes and tells the server right away; whatever is still unacknowledged is lost.
void cutShort(ENetHost* host, ENetPeer* peer) {
    enet_host_flush(host);
    enet_peer_disconnect_now(peer, 0);
}

}  // namespace

EnetClientTransport::~EnetClientTransport() {
    disconnect();
    if (closing_ != nullptr) {
        cutShort(host_, closing_);
    }
    if (host_ != nullptr) {
        enet_host_destroy(host_);
    }
}

int EnetClientTransport::socketHandle() const {
    return host_ != nullptr ? static_cast<int>(host_->socket) : -1;
}

bool EnetClientTransport::connect(const std::string& host, std::uint16_t port) {
    if (peer_ != nullptr || !ensureEnetInitialized()) {
        return false;
    }
    if (host_ == nullptr) {
        ENetAddress local{};
        if (!localAddress_.empty() &&
            enet_address_set_host_ip(&local, localAddress_.c_str()) != 0) {
            return false;
        }
        host_ = enet_host_create(localAddress_.empty() ? nullptr : &local, kPeerSlots,
                                 enet_detail::kChannelCount, 0, 0);
        if (host_ == nullptr) {
            return false;
        }
        host_->maximumPacketSize = kMaxPayloadBytes;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        return false;
    }
    address.port = port;
    peer_ = enet_host_connect(host_, &address, enet_detail::kChannelCount, 0);
    if (peer_ == nullptr) {
        return false;
    }
    constexpr enet_uint32 connectWaitMs =
        enet_detail::kConnectAttemptMs * enet_detail::kConnectAttempts;
    enet_peer_timeout(peer_, ENET_PEER_TIMEOUT_LIMIT, connectWaitMs, connectWaitMs);
    connected_ = false;
    return true;
}

void EnetClientTransport::update(int waitMs) {
    if (host_ == nullptr) {
        return;
    }
    ENetEvent event;
    int serviced =
        enet_host_service(host_, &event, waitMs > 0 ? static_cast<enet_uint32>(waitMs) : 0);
    while (serviced > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (event.peer == peer_) {
                    connected_ = true;
                    enet_detail::applyConnectionSettings(peer_,
                                                         enet_detail::kClientDisconnectTimeoutMs);
                    NetworkEvent connect;
                    connect.type = NetworkEvent::Type::Connect;
                    events_.push_back(std::move(connect));
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (event.peer == peer_) {
                    events_.push_back(enet_detail::takeDataEvent(event.packet, event.channelID));
                } else {
                    enet_packet_destroy(event.packet);
                }
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == closing_) {
                    closing_ = nullptr;
                } else if (event.peer == peer_) {
                    peer_ = nullptr;
                    connected_ = false;
                    NetworkEvent disconnect;
                    disconnect.type = NetworkEvent::Type::Disconnect;
                    events_.push_back(std::move(disconnect));
                }
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        serviced = enet_host_service(host_, &event, 0);
    }
    enet_host_flush(host_);
}

NetworkEvent EnetClientTransport::pop() {
    if (events_.empty()) {
        return {};
    }
    NetworkEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

bool EnetClientTransport::send(Channel channel, std::span<const std::uint8_t> payload) {
    if (!connected_ || peer_ == nullptr) {
        return false;
    }
    return enet_detail::sendPacket(peer_, channel, payload);
}

void EnetClientTransport::disconnect() {
    if (peer_ == nullptr) {
        return;
    }
    if (!connected_) {
        // Nothing was sent on a connection still being opened.
        enet_peer_disconnect_now(peer_, 0);
    } else {
        // An immediate disconnect would make ENet on the server drop packets that
        // arrived with it but were not yet handed over. Asking for the disconnect
        // after the queue is acknowledged keeps everything sent before it.
        if (closing_ != nullptr) {
            cutShort(host_, closing_);
        }
        enet_peer_disconnect_later(peer_, 0);
        enet_host_flush(host_);
        closing_ = peer_;
    }
    peer_ = nullptr;
    connected_ = false;
}

}  // namespace platform
