// Routing of the coin balance, VIP and shop codes.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addCoinShopRows() {}

}  // namespace server
