#include "server/core/rooms/online_user.h"

#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace server {

NetworkConnection OnlineConnectionOfUser(ServerCode& host, const std::string& userId) {
    if (host.db == nullptr)
        return {};
    const std::optional<Model_UserAccount> account = host.db->FindAccountWithId(userId);
    if (!account || account->internalId == -1)
        return {};
    return host.ConnectionOf(account->internalId);
}

bool SendToUserIfOnline(ServerCode& host, const std::string& userId, std::int32_t code,
                        std::optional<std::string> data, std::uint8_t handler) {
    const NetworkConnection connection = OnlineConnectionOfUser(host, userId);
    if (!connection.IsCreated())
        return false;
    protocol::Net_Message message;
    message.oprator = code;
    message.handler = handler;
    message.data = std::move(data);
    host.SendPacketToClient(message, connection);
    return true;
}

}  // namespace server
