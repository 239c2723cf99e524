// The dispatch rows of the lobby: the SMS login codes, the coin balance and the shop;
// the prizes, the score tables and the profile.
#pragma once

#include "server/services/layer.h"

#include <vector>

#include "server/host/dispatch_row.h"
#include "server/host/server_links.h"

namespace server {

std::vector<DispatchRow> LobbyRows(ServerLinks& links);  // 3, 4, 21, 22, 23, 41, 52
std::vector<DispatchRow> PrizeRows(ServerLinks& links);  // 61, 64, 90, 91
std::vector<DispatchRow> ScoreRows(ServerLinks& links);  // 24, 25, 26
/// 27, 29, 30, 31, 32, 33, 36, 42, 45, 53, 60, 65, 66
std::vector<DispatchRow> ProfileRows(ServerLinks& links);

}  // namespace server
