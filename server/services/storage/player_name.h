// The rule every user name the server stores must pass.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <string_view>

namespace player_name {

/// Longest user name, in characters (the player client allows 20).
inline constexpr std::size_t kMaxLength = 20;

/// Whether `name` is valid UTF-8 of 1 to kMaxLength printable characters, none of them
/// a separator ("," "|" "$" ";"). Control and format characters (bidirectional
/// overrides among them) are not printable.
bool IsAcceptable(std::string_view name);

}  // namespace player_name
