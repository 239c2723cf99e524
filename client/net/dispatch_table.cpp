/*
 * Keeps one row per message code in an ordered map and routes each message to its row's handler,
 * turning an exception thrown there into a log line and a false result.
 */
#include "client/net/dispatch_table.h"

#include <exception>
#include <string>

#include "engine/log.h"

namespace client {

void DispatchTable::add(std::vector<DispatchRow> rows) {
    for (auto& row : rows)
        add(std::move(row));
}

void DispatchTable::add(DispatchRow row) {
    // Copied out first, so the map key does not refer into the row being moved from.
    const std::int32_t code = row.code;
    rows_.insert_or_assign(code, std::move(row));
}

bool DispatchTable::dispatch(const protocol::Net_Message& message) const {
    const auto found = rows_.find(message.oprator);
    // The scene is asked at every message, so a row starts or stops running as its manager
    // registers or unregisters, without being added again.
    if (found == rows_.end() || !found->second.handler || !found->second.scene.isLoaded())
        return false;
    // One boundary per handler: a reply that trips one must not stop the pump.
    try {
        found->second.handler(message);
        return true;
    } catch (const std::exception& failure) {
        engine::logLine("client handler for code " + std::to_string(message.oprator) +
                        " failed: " + failure.what());
    } catch (...) {
        engine::logLine("client handler for code " + std::to_string(message.oprator) + " failed");
    }
    return false;
}

std::vector<const DispatchRow*> DispatchTable::rows() const {
    std::vector<const DispatchRow*> out;
    out.reserve(rows_.size());
    for (const auto& [code, row] : rows_)
        out.push_back(&row);
    return out;
}

}  // namespace client
