/*
 * Decides whether the fields of a console request may be used for a change. `ExactFields` cuts the
 * request, and the other functions then judge single fields without altering them. Nothing is kept
 * between calls, and a refusal is a plain false or an empty optional, so callers must test the
 * result before using a field.
 */
#include "server/services/admin/admin_fields.h"

#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace admin {

std::optional<std::vector<std::string>> ExactFields(std::string_view data, std::size_t count) {
    if (data.find('|') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> fields = protocol::SplitFields(data);
    if (fields.size() != count)
        return std::nullopt;
    return fields;
}

bool IsWholeNumber(std::string_view field) {
    return protocol::ParseInt32(field).has_value();
}

bool IsCount(std::string_view field) {
    const std::optional<std::int32_t> number = protocol::ParseInt32(field);
    return number && *number >= 0;
}

bool IsUnixTime(std::string_view field) {
    const std::optional<std::int64_t> number = protocol::ParseInt64(field);
    return number && *number >= 0;
}

bool IsCleanText(std::string_view field) {
    // Removing the separators shortens a text that holds one: "a$b" goes from 3 bytes to 2 and is
    // refused.
    if (field.empty() || protocol::WithoutSeparators(field).size() != field.size())
        return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // `char` may be signed; without the cast, bytes of UTF-8 letters could be negative and
        // fail the `< 0x20` test.
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte < 0x20 || byte == 0x7f)
            return false;
        // U+0080 to U+009F, the second set of control characters, in UTF-8.
        const bool secondSet = byte == 0xc2 && i + 1 < field.size() &&
                               static_cast<unsigned char>(field[i + 1]) <= 0x9f;
        if (secondSet)
            return false;
    }
    return true;
}

}  // namespace admin
