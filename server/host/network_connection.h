// A handle on one open client connection, as the server's components hold it.
#pragma once

#include "server/host/layer.h"

#include "platform/transport.h"

namespace server {

struct NetworkConnection {
    /// The transport's id of the connection; kNoConnection for the empty handle,
    /// to which every send is refused.
    platform::ConnectionId internalId = platform::kNoConnection;

    bool IsCreated() const { return internalId != platform::kNoConnection; }
    /// The id as the account records keep it (`internalId`, -1 = offline).
    int InternalIdForRecord() const { return static_cast<int>(internalId); }
    bool operator==(const NetworkConnection&) const = default;
};

}  // namespace server
