// The fields of a data text: values joined by separators ("," between fields, "|"
// between rows, "$" between seats, ";" inside a seat). Server and clients cut them
// the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace protocol {

/// `text` cut at every `separator`; empty fields are kept ("a,,b" gives three,
/// "" gives one empty field, "a," gives "a" and "").
std::vector<std::string> SplitFields(std::string_view text, char separator = ',');

/// `text` without the blanks (space, tab, CR, LF) around it. Some peers pad a
/// numeric field with a space ("3 ,1"); readers of those fields trim before parsing.
std::string_view TrimBlanks(std::string_view text);

/// `fields` joined by `separator`; "" for none. The reverse of `SplitFields`.
std::string JoinFields(const std::vector<std::string>& fields, char separator = ',');

/// `numbers` in decimal joined by `separator`; "" for none.
std::string JoinNumbers(const std::vector<int>& numbers, char separator);

/// Whether `text` holds one of the separators "," "|" "$" ";".
bool HoldsSeparator(std::string_view text);
/// `text` without the separators ("," "|" "$" ";"), for a text a player chose (a
/// name) that the server writes into a field of a text it builds: whatever the player
/// typed, it stays one field and never shifts the fields, rows or seats after it.
std::string WithoutSeparators(std::string_view text);

}  // namespace protocol
