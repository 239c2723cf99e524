// The dispatch rows answered by the storage component alone: VIP off and the wheel.
#pragma once

#include "server/services/layer.h"

#include <vector>

#include "server/host/dispatch_row.h"
#include "server/host/server_links.h"

namespace server {

std::vector<DispatchRow> StorageRows(ServerLinks& links);  // 44, 49

}  // namespace server
