// The lobby's coin-balance request (code 22).
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/sender/data_sender_to_client.h"

namespace server {

// Hands the request to the linked sender, which takes the user id before the connection; no reply
// is built here.
void HandleUIFunction::SendNewCoinForClient(const NetworkConnection& connection,
                                            const std::string& userId) {
    links.dataSenderToClient.SendNewCoinForClient(userId, connection);
}

}  // namespace server
