/*
 * Reads the wheel's slots from JSON and answers whether a value and type pair matches one that can
 * be won. A row without an integer value and type rejects the whole table, so no partly filled
 * list is returned for it. The prize check works on the vector it is passed, and nothing is cached
 * between calls.
 */
#include "protocol/wheel_table.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#ifndef CG_SOURCE_ASSET_DIR
#define CG_SOURCE_ASSET_DIR "assets"
#endif

namespace protocol {

std::string DefaultWheelTablePath() {
    return std::string(CG_SOURCE_ASSET_DIR) + "/data/wheel.json";
}

std::optional<std::vector<WheelSlot>> LoadWheelTable(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
    // below and ends as nullopt.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("slots") || !document["slots"].is_array())
        return std::nullopt;
    std::vector<WheelSlot> slots;
    for (const nlohmann::json& row : document["slots"]) {
        // The null default makes a missing key fail the integer test just as 50.0 or "50" does.
        if (!row.is_object() || !row.value("value", nlohmann::json()).is_number_integer() ||
            !row.value("type", nlohmann::json()).is_number_integer())
            return std::nullopt;
        WheelSlot slot;
        slot.name = row.value("name", std::string());
        slot.value = row["value"].get<int>();
        slot.type = row["type"].get<int>();
        slot.winnable = row.value("winnable", false);
        slots.push_back(std::move(slot));
    }
    return slots;
}

bool IsWinnablePrize(const std::vector<WheelSlot>& slots, int value, int type) {
    return std::any_of(slots.begin(), slots.end(), [&](const WheelSlot& slot) {
        return slot.winnable && slot.value == value && slot.type == type;
    });
}

}  // namespace protocol
