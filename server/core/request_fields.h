// Reading the fields of a request's data text: fields joined by ",", numbers as
// decimal text. Every handler that splits or converts goes through here, so that a
// short or malformed request ends the handler the same way everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

namespace server {

/// The fields of `data` split on `separator` (an empty data text is one empty field).
using protocol::SplitFields;

/// A whole decimal number (optional leading '-', ASCII digits only, no spaces), or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text);

/// `ParseInteger` limited to the 32-bit range.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace server
