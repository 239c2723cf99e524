// The dispatcher: one received text -> the one handler its code names.
#include <exception>
#include <string>

#include "engine/log.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::onGet_DataFromClient(std::string_view text, const NetworkConnection& connection) {
    if (!protocol::IsValidUtf8(text))
        return;
    const auto message = protocol::ReadEnvelope(text);
    if (!message)
        return;
    // Only the error report may be longer than what a client frames at 509 bytes.
    if (text.size() > protocol::kCapacity512Limit &&
        message->oprator != protocol::code(protocol::NetMsg_Main::ReportBug)) {
        return;
    }
    const auto row = dispatchTable_.find(message->oprator);
    if (row == dispatchTable_.end())
        return;
    // One boundary for every handler: whatever a request does, the loop goes on.
    try {
        row->second(*message, connection);
    } catch (const std::exception& failure) {
        engine::logLine("handler for code " + std::to_string(message->oprator) +
                        " failed: " + failure.what());
    } catch (...) {
        engine::logLine("handler for code " + std::to_string(message->oprator) + " failed");
    }
}

}  // namespace server
