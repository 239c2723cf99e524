// The server clock: Unix seconds counted on once a second and corrected by the
// server's answers to the time request.
#include <limits>

#include "client/net/connection_core.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "protocol/numbers.h"

namespace client {

void ConnectionCore::HandleServerTimeUnix() {
    if (serverUnixTime != "0") {
        // Read wide: Unix seconds pass the 32-bit range in 2038.
        // A hostile or broken reply at the top of the range must not overflow.
        if (const auto seconds = protocol::ParseInt64(serverUnixTime);
            seconds && *seconds < std::numeric_limits<std::int64_t>::max())
            serverUnixTime = std::to_string(*seconds + 1);
    } else {
        GetServerTimeUnix();
    }
    if (counterServerTimer % 20 == 0 && serverUnixTime != "0")
        GetServerTimeUnix();
    counterServerTimer = counterServerTimer == 218 ? 0 : counterServerTimer + 1;
}

void ConnectionCore::GetServerTimeUnix() {
    Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::NeedTime);
    sendFrame(platform::Channel::Unreliable, protocol::kCapacity512Limit, std::move(message));
}

}  // namespace client
