// Reading the fields of a console request that changes stored data.
//
// Fields are cut at every "," and a "|" would cut a stored row, so neither can stand
// inside a field; an edit must carry exactly its fields (a short or long request is
// a console out of step and changes nothing), numbers must be whole decimal numbers,
// and a name or text must be a printable, non-empty text.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace admin {

/// The fields of `data` when there are exactly `count` of them and none holds a "|".
std::optional<std::vector<std::string>> ExactFields(std::string_view data, std::size_t count);

/// A whole decimal number that fits 32 bits (optional '-').
bool IsWholeNumber(std::string_view field);
/// A whole decimal number of 0 or more that fits 32 bits.
bool IsCount(std::string_view field);
/// A Unix time in whole seconds: a whole decimal number of 0 or more in 64 bits.
bool IsUnixTime(std::string_view field);
/// A name or text fit to store and to send in a row: not empty, no control character
/// and no separator ("," "|" "$" ";").
bool IsCleanText(std::string_view field);

}  // namespace admin
