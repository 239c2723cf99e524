// The dispatch rows of the lobby: the SMS login codes, the coin balance and the shop.
#pragma once

#include "server/services/layer.h"

#include <vector>

#include "server/host/dispatch_row.h"
#include "server/host/server_links.h"

namespace server {

std::vector<DispatchRow> LobbyRows(ServerLinks& links);  // 3, 4, 21, 22, 23, 41, 52

}  // namespace server
