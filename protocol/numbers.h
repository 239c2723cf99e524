// Reading numbers out of data texts: the one parser that server, clients and tools
// use for every numeric field, so a field that one role accepts the others accept too.
//
// Strict on purpose: optional '-', then ASCII digits only, within the type's range.
// No blanks, no '+', no Persian digits (user input goes through
// MyExtensions::PersianToEnglish first), no trailing text. Anything else is nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);

/// Every field read as an int32, or nothing when one does not read.
std::optional<std::vector<std::int32_t>> ParseInt32List(const std::vector<std::string>& fields);

}  // namespace protocol
