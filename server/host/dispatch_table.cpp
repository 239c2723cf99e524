/*
 * Turns one received text into at most one handler call. Rows are registered through Add, keyed by
 * their code, and Dispatch then takes a text through its gates in order: encoding, envelope, size,
 * known code, sender. The first gate that fails ends the request. The sender gate compares a field
 * of the request with the session that ServerHost keeps for the connection, so a login bound there
 * counts from the next request on.
 */
#include "server/host/dispatch_table.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"

namespace server {

void DispatchTable::Add(std::vector<DispatchRow> rows) {
    for (DispatchRow& row : rows) {
        // Copied out first: the row is moved from on the next line, and the error text still needs
        // its code.
        const std::int32_t code = row.code;
        if (!rows_.emplace(code, std::move(row)).second)
            throw std::logic_error("dispatch code " + std::to_string(code) +
                                   " is registered twice");
    }
}

const DispatchRow* DispatchTable::Find(std::int32_t code) const {
    const auto it = rows_.find(code);
    // The pointer leads into the map itself. An unordered_map keeps its elements in place when it
    // grows, so a later Add does not invalidate it.
    return it == rows_.end() ? nullptr : &it->second;
}

std::vector<const DispatchRow*> DispatchTable::Rows() const {
    std::vector<const DispatchRow*> rows;
    rows.reserve(rows_.size());
    for (const auto& [code, row] : rows_)
        rows.push_back(&row);
    return rows;
}

// Every handler inherits this one check; computer-controlled players act through
// internal calls and never pass here.
bool SpeaksForItsOwnAccount(const SenderField& sender, const protocol::Net_Message& message,
                            const NetworkConnection& connection, ServerHost& host) {
    const std::optional<int> field = sender.index();
    if (!field)
        return true;
    const ConnectionSession* session = host.SessionOf(connection);
    if (session == nullptr || !session->userId)
        return false;
    const auto fields = SplitFields(message.data.value_or(""));
    const auto index = static_cast<std::size_t>(*field);
    // With At(1), the data "7,42" passes only on a connection bound to 42. The data "7" has one
    // field, so 1 < 1 fails before fields[1] is read.
    return index < fields.size() && fields[index] == *session->userId;
}

void DispatchTable::Dispatch(std::string_view text, const NetworkConnection& connection,
                             ServerHost& host) const {
    if (!protocol::IsValidUtf8(text))
        return;
    // Parsed before the size check, because the exemption from that limit depends on the code
    // inside the envelope.
    const auto message = protocol::ReadEnvelope(text);
    if (!message)
        return;
    // Only the error report may be longer than what a client frames at 509 bytes.
    if (text.size() > protocol::kCapacity512Limit &&
        message->oprator != protocol::code(protocol::NetMsg_Main::ReportBug)) {
        return;
    }
    const DispatchRow* row = Find(message->oprator);
    if (row == nullptr)
        return;
    if (!SpeaksForItsOwnAccount(row->sender, *message, connection, host))
        return;
    // One boundary for every handler: whatever a request does, the loop goes on.
    try {
        // The message lives only until Dispatch returns, so a handler that defers work must copy
        // what it needs.
        row->handler(*message, connection);
    } catch (const std::exception& failure) {
        engine::logLine("handler for code " + std::to_string(message->oprator) +
                        " failed: " + failure.what());
    } catch (...) {
        engine::logLine("handler for code " + std::to_string(message->oprator) + " failed");
    }
}

}  // namespace server
