// The fields an administrator types into the console's forms, checked before they
// are sent: Persian digits become ASCII digits, and a field that holds a separator
// ("," "|" "$" ";", which would shift or split the request's fields) or is not the
// number it must be is refused with a message naming it, so nothing is sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace admin {

enum class FieldKind {
    Text,             // any text without a separator
    Integer,          // a signed 32-bit decimal integer
    OptionalInteger,  // the same, or empty
    Count,            // a decimal integer, 0 or more (prices, Unix seconds)
};

struct FormField {
    std::string_view label;  // the field's name as the page shows it
    std::string typed;
    FieldKind kind = FieldKind::Text;
};

struct CheckedForm {
    std::vector<std::string> values;  // the normalised fields, when all passed
    std::string refusal;              // the message of the first refused field
    bool ok() const { return refusal.empty(); }
};

CheckedForm CheckForm(const std::vector<FormField>& fields);

}  // namespace admin
