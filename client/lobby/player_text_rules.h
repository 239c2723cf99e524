// Rules for the texts a player types into the lobby: names, searches, ids.
//
// These texts travel inside fields that the server splits at "," "|" "$" ";", so a
// text holding one of them (or a control character) is refused before anything is
// sent. Lengths are counted in UTF-16 units, as the server counts them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lobby {

/// True when the text holds a field separator ("," "|" "$" ";") or a control
/// character, or is not valid UTF-8.
bool HoldsForbiddenCharacter(std::string_view text);

/// True when the text is not empty and every character is a space, an ASCII digit or
/// a character of the Arabic block (U+0600 to U+06FF), the block Persian is written in.
bool IsPersianNameText(std::string_view text);

/// The name rule of the profile: the text unchanged when it is a Persian name text,
/// else "".
std::string CleanInput(std::string_view text);

/// The text's length in UTF-16 units (0 for text that is not valid UTF-8).
std::size_t Utf16Length(std::string_view text);

}  // namespace lobby
