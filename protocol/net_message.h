// The envelope of every message, in both directions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace protocol {

struct Net_Message {
    std::int32_t oprator = 0;         // a NetMsg_Main code
    std::uint8_t handler = 0;         // sub-kind or part number; 0 when the code has none
    std::optional<std::string> data;  // fields joined by separators; absent = null

    bool operator==(const Net_Message&) const = default;
};

}  // namespace protocol
