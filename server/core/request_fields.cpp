/*
 * Turns request text into numbers strictly: the whole text must be one number that fits, and
 * anything else yields no value instead of a partial or wrapped one.
 */
#include "server/core/request_fields.h"

#include <charconv>
#include <limits>

namespace server {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    if (text.empty() || text == "-")
        return std::nullopt;
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+')
        return std::nullopt;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The error code catches overflow; the pointer check catches leftovers such as "12a".
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto value = ParseInteger(text);
    // 2147483648 fits the 64-bit parse but is refused here, before the cast.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

}  // namespace server
