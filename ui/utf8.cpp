/*
 * Converts between UTF-8 bytes and code points. The lead byte decides the sequence length, and
 * each continuation byte carries six bits. utf8Length() counts through decodeUtf8(), so the two
 * agree on malformed text.
 */
#include "ui/utf8.h"

namespace ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::vector<DecodedChar> decodeUtf8(std::string_view text) {
    std::vector<DecodedChar> out;
    // Each entry uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a stray continuation byte or a lead of 0xF8 and above, which marks the byte
        // as malformed.
        std::size_t length = 0;
        char32_t cp = 0;
        // Smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
        // overlong.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07u;
            minimum = 0x10000;
        }
        // Checked before the loop so that text[i + k] stays in bounds when the text ends
        // mid-sequence.
        bool ok = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = isContinuation(c);
            // For C3 A9: 0x03 shifted by six is 0xC0, and with 0x29 that gives 0xE9.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Overlong forms, surrogates and values past the last plane are not characters.
        ok = ok && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            // Only one byte is skipped, so a valid character right after a broken sequence
            // survives: E2 82 41 yields two replacements, then 'A'.
            out.push_back({kReplacement, i, i + 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, i + length});
        i += length;
    }
    return out;
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace ui
