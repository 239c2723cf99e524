// The one check in front of every console row: the admin token.
#include "protocol/fields.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/storage/mongo.h"

namespace server {

bool M_serverHandlerManagment::admits(const std::string& token,
                                      const NetworkConnection& connection) {
    // Read fresh for every request, so that an operator's change to the stored token
    // holds at once.
    const std::optional<Model_ServerInformations> info = links.db.ReturnServerInformations();
    const std::string stored = info ? info->apiToken.value_or("") : "";
    return gate_.admit(connection.internalId, stored, token, frameClock().now());
}

DispatchRow M_serverHandlerManagment::Row(std::int32_t code, Handler handler, TokenAt where) {
    return DispatchRow{
        code, SenderField::None(),
        [this, handler = std::move(handler), where](const protocol::Net_Message& message,
                                                    const NetworkConnection& connection) {
            const std::string data = message.data.value_or("");
            const std::string token =
                where == TokenAt::WholeData ? data : protocol::SplitFields(data).front();
            if (admits(token, connection))
                handler(message, connection);
        }};
}

}  // namespace server
