// The three send functions: every server message leaves through here.
#include "protocol/wire.h"
#include "server/core/server_code.h"

namespace server {

// The three public sends differ only in the channel they pass here. A message that can't go out is
// dropped silently, so callers never learn of it.
void ServerCode::sendOn(platform::Channel channel, const Net_Message& message,
                        const NetworkConnection& connection) {
    // The transport is null after shutdown and in a second server object, so a late send ends here
    // instead of dereferencing it.
    if (!transport_ || !connection.IsCreated())
        return;
    const auto payload = protocol::EncodeServerMessage(message);
    // A 2-byte payload is dropped; 3 bytes go out.
    if (payload.size() <= 2)
        return;  // nothing enciphered (no pass phrase): nothing to send
    transport_->send(connection.internalId, channel, payload);
}

void ServerCode::SendPacketToClient(const Net_Message& message,
                                    const NetworkConnection& connection) {
    sendOn(platform::Channel::Reliable, message, connection);
}

// Behaves exactly like SendPacketToClient: no size is checked or split here.
void ServerCode::SendPacketToClient4096(const Net_Message& message,
                                        const NetworkConnection& connection) {
    sendOn(platform::Channel::Reliable, message, connection);
}

// Delivery isn't guaranteed on this channel, so a message sent here may be lost.
void ServerCode::SendPacketToClient_unreliablePipeline(const Net_Message& message,
                                                       const NetworkConnection& connection) {
    sendOn(platform::Channel::Unreliable, message, connection);
}

}  // namespace server
