/*
 * Walks a name once and rejects it at the first broken, unprintable or surplus character.
 */
#include "server/services/storage/player_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "protocol/fields.h"

namespace player_name {

bool IsAcceptable(std::string_view name) {
    if (name.empty() || protocol::HoldsSeparator(name))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto size = static_cast<std::int32_t>(name.size());
    std::size_t characters = 0;
    for (std::int32_t i = 0; i < size;) {
        UChar32 c = 0;
        // Moves `i` past the whole sequence, so the loop has no increment; malformed bytes leave
        // `c` negative.
        U8_NEXT(bytes, i, size, c);
        if (c < 0 || !u_isprint(c))
            return false;  // broken UTF-8, or a control or format character
        // Counts code points, not bytes.
        if (++characters > kMaxLength)
            return false;
    }
    return true;
}

}  // namespace player_name
