// Routing of the login codes.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addLoginRows() {}

}  // namespace server
