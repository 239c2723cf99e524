/*
 * Normalises and checks typed form values in field order, stopping at the first refusal. Digits
 * are converted before the separator and kind checks, so both judge the text that would be sent.
 * The result holds either one value per field or a refusal and no values.
 */
#include "admin/connection/form_fields.h"

#include "protocol/my_extensions.h"
#include "protocol/numbers.h"

namespace admin {

namespace {

bool HoldsSeparator(std::string_view text) {
    return text.find_first_of(",|$;") != std::string_view::npos;
}

// The digit loop comes first so that signs are refused: "-5" and "+5" fail, "05" passes it. The
// parse then has to succeed as well.
bool IsDecimal(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return protocol::ParseInt64(text).has_value();
}

bool Fits(FieldKind kind, const std::string& value) {
    switch (kind) {
        case FieldKind::Text:
            return true;
        case FieldKind::Integer:
            return protocol::ParseInt32(value).has_value();
        case FieldKind::OptionalInteger:
            return value.empty() || protocol::ParseInt32(value).has_value();
        case FieldKind::Count:
            return IsDecimal(value);
    }
    return false;
}

}  // namespace

CheckedForm CheckForm(const std::vector<FormField>& fields) {
    CheckedForm form;
    for (const FormField& field : fields) {
        std::string value = MyExtensions::PersianToEnglish(field.typed);
        const std::string name = "«" + std::string(field.label) + "»";
        if (HoldsSeparator(value)) {
            form.refusal = name + " نباید , | $ ; داشته باشد";
            break;
        }
        if (!Fits(field.kind, value)) {
            form.refusal = name + " باید عدد باشد";
            break;
        }
        form.values.push_back(std::move(value));
    }
    // Fields accepted before the refused one are dropped: if the third is refused, the first two
    // values go, so a caller cannot send half a form.
    if (!form.ok())
        form.values.clear();
    return form;
}

}  // namespace admin
