// What the ENet server and client ends share: the channel layout, the
// connection settings and the packet helpers. Internal to the platform library.
#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/transport.h"

namespace platform::enet_detail {

/// Both ends open exactly these two channels, Channel::Reliable first.
inline constexpr std::size_t kChannelCount = 2;

// The connection settings of the protocol, in ENet's terms:
//  - heartbeat: a ping every 500 ms on an idle connection (ENet's default, set
//    explicitly so it cannot drift with a library update);
//  - disconnect time-out: a connection whose sent packets go unanswered for
//    30000 ms is dropped. ENet gives up between `timeoutMinimum` and
//    `timeoutMaximum` depending on the retransmission count; both are set to
//    30000 ms so the limit is exactly the protocol's and a short burst of loss
//    cannot end a connection after ENet's usual 5 s;
//  - connect time-out: 1000 ms per attempt, 60 attempts. ENet retransmits its
//    connect request on its own schedule rather than once a second, so the
//    client maps the pair onto the total wait: a request unanswered for
//    60 x 1000 ms ends the attempt with a Disconnect event.
inline constexpr std::uint32_t kHeartbeatMs = 500;
inline constexpr std::uint32_t kDisconnectTimeoutMs = 30000;
/// The player client and the console give up on a silent server much sooner, so that
/// their waiting overlay and reconnect start within seconds of a lost link.
inline constexpr std::uint32_t kClientDisconnectTimeoutMs = 4000;
inline constexpr std::uint32_t kConnectAttemptMs = 1000;
inline constexpr std::uint32_t kConnectAttempts = 60;

/// Applies the heartbeat and a disconnect time-out to an open connection.
void applyConnectionSettings(ENetPeer* peer, std::uint32_t disconnectTimeoutMs);

inline enet_uint8 channelIndex(Channel channel) {
    return static_cast<enet_uint8>(channel);
}

inline Channel channelOf(enet_uint8 index) {
    return index == channelIndex(Channel::Unreliable) ? Channel::Unreliable : Channel::Reliable;
}

/// A packet for `payload` on `channel`, or null when it is larger than
/// kMaxPayloadBytes or cannot be allocated. The caller owns it until
/// enet_peer_send accepts it.
ENetPacket* makePacket(Channel channel, std::span<const std::uint8_t> payload);

/// Queues `payload` to `peer`; false when ENet refuses it (the packet is freed then).
bool sendPacket(ENetPeer* peer, Channel channel, std::span<const std::uint8_t> payload);

/// A Data event holding a copy of a received packet, which is destroyed.
NetworkEvent takeDataEvent(ENetPacket* packet, enet_uint8 channelId);

}  // namespace platform::enet_detail
