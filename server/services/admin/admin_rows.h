// The dispatch rows of the console codes that the services answer.
#pragma once

#include "server/services/layer.h"

#include <vector>

#include "server/host/dispatch_row.h"
#include "server/host/server_links.h"

namespace server {

/// 48, 3002, 3004 to 3009, 3011, 3014 to 3016, 3019, 3020 and 3022, each behind the
/// token check.
std::vector<DispatchRow> AdminRows(ServerLinks& links);

}  // namespace server
