/*
 * Turns decimal text into integers, with every parser resting on `ParseInt64`, so the accepted
 * syntax is decided in one place.
 */
#include "protocol/numbers.h"

#include <charconv>
#include <limits>

namespace protocol {

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // `from_chars` stops at the first non-digit without an error, so "12a" yields 12; comparing
    // `end` with `last` rejects it.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto wide = ParseInt64(text);
    // The range check must precede the narrowing: 2147483648 reads as 64 bits but yields nothing
    // here.
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*wide);
}

std::optional<std::vector<std::int32_t>> ParseInt32List(const std::vector<std::string>& fields) {
    std::vector<std::int32_t> values;
    values.reserve(fields.size());
    for (const auto& field : fields) {
        const auto value = ParseInt32(field);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace protocol
