/*
 * Checks text that a player types, working on decoded code points instead of bytes. Each public
 * check first rejects malformed UTF-8 in its own way: as forbidden, as not a name, or as length 0.
 * CleanInput builds on IsPersianNameText and returns the whole text or nothing.
 */
#include "client/lobby/player_text_rules.h"

#include "ui/utf8.h"

namespace lobby {

namespace {

constexpr char32_t kArabicBlockFirst = 0x0600;
constexpr char32_t kArabicBlockLast = 0x06FF;

bool isSeparator(char32_t c) {
    return c == U',' || c == U'|' || c == U'$' || c == U';';
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The decoder turns a malformed byte into U+FFFD, so its presence marks bad UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

bool allValid(const std::vector<ui::DecodedChar>& chars) {
    for (const auto& c : chars) {
        if (c.codePoint == kReplacement)
            return false;
    }
    return true;
}

}  // namespace

bool HoldsForbiddenCharacter(std::string_view text) {
    const auto chars = ui::decodeUtf8(text);
    if (!allValid(chars))
        return true;
    for (const auto& c : chars) {
        if (isSeparator(c.codePoint) || isControl(c.codePoint))
            return true;
    }
    return false;
}

bool IsPersianNameText(std::string_view text) {
    const auto chars = ui::decodeUtf8(text);
    if (chars.empty() || !allValid(chars))
        return false;
    for (const auto& c : chars) {
        const char32_t p = c.codePoint;
        // The block test also admits Arabic punctuation such as U+060C, which isSeparator does not
        // match. Latin letters and the zero-width non-joiner (U+200C) fail.
        const bool allowed = p == U' ' || (p >= U'0' && p <= U'9') ||
                             (p >= kArabicBlockFirst && p <= kArabicBlockLast);
        if (!allowed)
            return false;
    }
    return true;
}

std::string CleanInput(std::string_view text) {
    return IsPersianNameText(text) ? std::string(text) : std::string();
}

std::size_t Utf16Length(std::string_view text) {
    const auto chars = ui::decodeUtf8(text);
    // Callers cannot tell bad UTF-8 from empty text by this result.
    if (!allValid(chars))
        return 0;
    std::size_t units = 0;
    // Code points above U+FFFF take a surrogate pair: "a" followed by U+1F600 counts 1 + 2 = 3.
    for (const auto& c : chars)
        units += c.codePoint > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace lobby
