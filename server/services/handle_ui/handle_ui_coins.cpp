// The lobby's coin-balance request (code 22).
#include "server/core/data_sender_to_client.h"
#include "server/services/handle_ui/handle_ui_function.h"

namespace server {

// Passes the request to the sender, which takes the user id first; while that link is null the
// request ends without a reply.
void HandleUIFunction::SendNewCoinForClient(const NetworkConnection& connection,
                                            const std::string& userId) {
    if (dataSenderToClient != nullptr)
        dataSenderToClient->SendNewCoinForClient(userId, connection);
}

}  // namespace server
