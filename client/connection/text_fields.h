// Reading the fields of the server's texts.
//
// Replies are fields joined by separators. A reply whose fields do not read is
// dropped whole, so each reader first reads every field it needs with these and
// changes the client state only when all of them read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

namespace client {

using protocol::SplitFields;

/// A decimal integer: optional blanks around it, an optional sign, at least one
/// ASCII digit, within the range of the type. Anything else gives nothing.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Every field of `fields` read as an int32, or nothing when one does not read.
std::optional<std::vector<std::int32_t>> ParseInt32List(const std::vector<std::string>& fields);

}  // namespace client
