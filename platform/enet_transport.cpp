#include "platform/enet_transport.h"

#include <cstdlib>

#include "platform/enet_transport_detail.h"

namespace platform {

bool ensureEnetInitialized() {
    // A function-local static runs the initialisation exactly once, also when
    // several roles of one process (a test with a server and clients) start together.
    static const bool initialized = [] {
        if (enet_initialize() != 0) {
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return initialized;
}

namespace enet_detail {

void applyConnectionSettings(ENetPeer* peer, std::uint32_t disconnectTimeoutMs) {
    enet_peer_ping_interval(peer, kHeartbeatMs);
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, disconnectTimeoutMs, disconnectTimeoutMs);
}

ENetPacket* makePacket(Channel channel, std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxPayloadBytes) {
        return nullptr;
    }
    // A reliable payload that needs fragments gets reliable fragments anyway. An
    // unreliable one is sent as unreliable fragments: left to itself ENet would
    // send its fragments reliably on the channel's reliable sequence, so a large
    // time reply could arrive late (and hold back the channel) instead of being
    // dropped. With unreliable fragments a lost piece loses the whole payload,
    // just as a lost small datagram would; what arrives is always whole.
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE
                                                           : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    return enet_packet_create(payload.data(), payload.size(), flags);
}

bool sendPacket(ENetPeer* peer, Channel channel, std::span<const std::uint8_t> payload) {
    ENetPacket* packet = makePacket(channel, payload);
    if (packet == nullptr) {
        return false;
    }
    if (enet_peer_send(peer, channelIndex(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

NetworkEvent takeDataEvent(ENetPacket* packet, enet_uint8 channelId) {
    NetworkEvent event;
    event.type = NetworkEvent::Type::Data;
    event.channel = channelOf(channelId);
    event.payload.assign(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return event;
}

}  // namespace enet_detail
}  // namespace platform
