// The envelope of every message, in both directions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "protocol/message_codes.h"

namespace protocol {

struct Net_Message {
    std::int32_t oprator = 0;         // a NetMsg_Main code
    std::uint8_t handler = 0;         // sub-kind or part number; 0 when the code has none
    std::optional<std::string> data;  // fields joined by separators; absent = null

    bool operator==(const Net_Message&) const = default;
};

/// The one way every role builds a message: its code, its data text and, for the
/// codes that have one, the sub-kind or part number.
inline Net_Message MakeMessage(NetMsg_Main code, std::string data, std::uint8_t handler = 0) {
    return Net_Message{static_cast<std::int32_t>(code), handler, std::move(data)};
}

}  // namespace protocol
