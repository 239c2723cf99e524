/*
 * Holds the text of one input line and keeps it within the field's rules. New text and rule
 * changes go through filtered(), which rebuilds the whole string, then change(), which stores it
 * and notifies only on a difference. Insert and Backspace do nothing while the field is not
 * interactable; setText() still works then.
 */
#include "ui/input_field.h"

#include "ui/utf8.h"

namespace ui {

namespace {

bool isDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x0660 && c <= 0x0669);
}

bool accepted(ContentType type, char32_t c) {
    if (c == '\n' || c == '\r' || c == 0xFFFD || c < 0x20)
        return false;
    return type == ContentType::Standard || isDigit(c);
}

}  // namespace

std::string InputField::filtered(std::string_view text) const {
    std::string out;
    std::size_t count = 0;
    for (const DecodedChar& ch : decodeUtf8(text)) {
        if (maxLength_ != 0 && count >= maxLength_)
            break;
        // Refused characters use up none of the limit: with Digits and a limit of 3, "1a234"
        // becomes "123".
        if (!accepted(contentType_, ch.codePoint))
            continue;
        out.append(text.substr(ch.byteBegin, ch.byteEnd - ch.byteBegin));
        ++count;
    }
    return out;
}

void InputField::change(std::string text, bool notify) {
    if (text == text_)
        return;
    text_ = std::move(text);
    if (notify && onChanged_) {
        // Calling a copy lets the handler replace the callback without destroying the function
        // that is running.
        auto handler = onChanged_;
        handler(text_);
    }
}

void InputField::setText(std::string_view text, bool notify) {
    change(filtered(text), notify);
}

void InputField::insert(std::string_view typed) {
    if (!interactable_)
        return;
    std::string joined = text_;
    joined.append(typed);
    change(filtered(joined), true);
}

void InputField::backspace() {
    if (!interactable_ || text_.empty())
        return;
    const std::vector<DecodedChar> chars = decodeUtf8(text_);
    // Cutting at the last code point's first byte removes a multi-byte character whole.
    change(text_.substr(0, chars.back().byteBegin), true);
}

void InputField::submit() {
    if (onEndEdit_) {
        auto handler = onEndEdit_;
        handler(text_);
    }
}

void InputField::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    change(filtered(text_), true);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    change(filtered(text_), true);
}

}  // namespace ui
