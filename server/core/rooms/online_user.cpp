/*
 * Forwards to the host, which finds the connection for a user id; no state is kept here.
 */
#include "server/core/rooms/online_user.h"

namespace server {

NetworkConnection OnlineConnectionOfUser(const ServerHost& host, const std::string& userId) {
    return host.ConnectionOfUser(userId);
}

bool SendToUserIfOnline(ServerHost& host, const std::string& userId, std::int32_t code,
                        std::optional<std::string> data, std::uint8_t handler) {
    protocol::Net_Message message;
    message.oprator = code;
    message.handler = handler;
    // Absent data stays absent in the message rather than turning into empty text.
    message.data = std::move(data);
    return host.SendToUser(userId, message);
}

}  // namespace server
