// The dispatcher: one received text -> the one handler its code names.
#include <exception>
#include <string>

#include "engine/log.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "server/core/request_fields.h"
#include "server/core/server_code.h"
#include "server/core/session_user_fields.h"

namespace server {

// A request that names its sender's user id is served only on a connection bound to
// that account by a login: an unbound connection, another account's id, or a request
// too short to hold the field is dropped. Every handler inherits this one check;
// computer-controlled players act through internal calls and never pass here.
bool ServerCode::speaksForItsOwnAccount(const Net_Message& message,
                                        const NetworkConnection& connection) {
    const std::optional<int> field = SenderUserIdField(message.oprator);
    if (!field)
        return true;
    const ConnectionSession* session = SessionOf(connection);
    if (session == nullptr || !session->userId)
        return false;
    const auto fields = SplitFields(message.data.value_or(""));
    const auto index = static_cast<std::size_t>(*field);
    return index < fields.size() && fields[index] == *session->userId;
}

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
    if (!speaksForItsOwnAccount(*message, connection))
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
