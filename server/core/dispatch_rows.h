// The dispatch rows of the core's areas, each in its own file (dispatch_<area>.cpp),
// and the collection of every area's rows, the services' included.
#pragma once

#include "server/core/layer.h"

#include <vector>

#include "server/host/dispatch_row.h"
#include "server/host/dispatch_table.h"
#include "server/host/server_links.h"

namespace server {

std::vector<DispatchRow> ConnectionRows(ServerLinks& links);  // 1, 59
std::vector<DispatchRow> VersionRows(ServerLinks& links);     // 2, 55
std::vector<DispatchRow> LoginRows(ServerLinks& links);       // 5, 6, 7, 47
std::vector<DispatchRow> RoomRows(ServerLinks& links);        // 9, 12, 74, 76, 89
std::vector<DispatchRow> FriendRows(ServerLinks& links);      // 69, 70, 71, 72, 79, 92
std::vector<DispatchRow> PartyRows(ServerLinks& links);       // 37, 38, 80, 81, 82, 84, 86, 87
std::vector<DispatchRow> MatchRows(ServerLinks& links);       // 16, 19, 57, 300 to 408

/// Registers the rows of every area of the server into `table`.
void CollectDispatchRows(DispatchTable& table, ServerLinks& links);

}  // namespace server
