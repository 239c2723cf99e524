// Routing of matchmaking, the ready report and the friend rooms.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addRoomRows() {}

}  // namespace server
