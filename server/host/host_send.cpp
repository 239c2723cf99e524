// The send functions and the room broadcast: every server message leaves through here.
#include "protocol/wire.h"
#include "server/host/server_host.h"

namespace server {

// The single exit to the transport. Nothing is reported back to the caller, whether the message
// was handed over or dropped.
void ServerHost::sendOn(platform::Channel channel, const Net_Message& message,
                        const NetworkConnection& connection) {
    if (!transport_ || !connection.IsCreated())
        return;
    const auto payload = protocol::EncodeServerMessage(message);
    if (payload.size() <= 2)
        return;  // nothing enciphered (no pass phrase): nothing to send
    transport_->send(connection.internalId, channel, payload);
}

void ServerHost::SendPacketToClient(const Net_Message& message,
                                    const NetworkConnection& connection) {
    sendOn(platform::Channel::Reliable, message, connection);
}

// Differs from SendPacketToClient in name only: channel, encoding and limits are the same.
void ServerHost::SendPacketToClient4096(const Net_Message& message,
                                        const NetworkConnection& connection) {
    sendOn(platform::Channel::Reliable, message, connection);
}

void ServerHost::SendPacketToClient_unreliablePipeline(const Net_Message& message,
                                                       const NetworkConnection& connection) {
    sendOn(platform::Channel::Unreliable, message, connection);
}

// True means that the index held an open connection for the user, not that the message arrived:
// sendOn may still drop it without a word.
bool ServerHost::SendToUser(const std::string& userId, const Net_Message& message) {
    const NetworkConnection connection = ConnectionOfUser(userId);
    if (!connection.IsCreated())
        return false;
    SendPacketToClient(message, connection);
    return true;
}

// Each recipient is looked up and the message encoded anew for him. A user listed twice gets it
// twice, and one who is offline does not stop the rest.
void ServerHost::SendToUsers(const std::vector<std::string>& userIds, const Net_Message& message) {
    for (const std::string& userId : userIds)
        SendToUser(userId, message);
}

void ServerHost::SendToUsers(const std::vector<std::string>& userIds,
                             const MessageForUser& messageFor) {
    for (const std::string& userId : userIds) {
        const NetworkConnection connection = ConnectionOfUser(userId);
        // Skipped before messageFor is asked, so the callback runs for online users only and must
        // not be relied on to visit the whole list.
        if (!connection.IsCreated())
            continue;
        if (const std::optional<Net_Message> message = messageFor(userId))
            SendPacketToClient(*message, connection);
    }
}

}  // namespace server
