// The lucky wheel's slots: one table, in assets/data/wheel.json, that the client's
// wheel scene draws and the server checks every prize against.
//
//   {"slots": [{"name": "...", "value": 50, "type": 1, "winnable": true}, ...]}
//
// Slot n (1-based) is element n - 1. `type` 1 is coins, 2 VIP days; a slot that is not
// `winnable` is shown on the wheel but never drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace protocol {

struct WheelSlot {
    std::string name;
    int value = 0;
    int type = 0;
    bool winnable = false;
};

/// The wheel file of the source tree this program was built from.
std::string DefaultWheelTablePath();

/// The slots of a wheel file; nothing when the file is missing or not a wheel table.
std::optional<std::vector<WheelSlot>> LoadWheelTable(const std::string& path);

/// True when some winnable slot pays `value` of `type`.
bool IsWinnablePrize(const std::vector<WheelSlot>& slots, int value, int type);

}  // namespace protocol
