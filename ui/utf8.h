// Minimal UTF-8 decoding and encoding for the text widgets and the layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// One decoded code point and the bytes it came from.
struct DecodedChar {
    char32_t codePoint;
    std::size_t byteBegin;
    std::size_t byteEnd;
};

/// Decodes `text`; a malformed sequence yields U+FFFD for its first byte and decoding
/// goes on at the next byte, so no byte is lost or read twice.
std::vector<DecodedChar> decodeUtf8(std::string_view text);

/// Number of code points (malformed bytes count one each).
std::size_t utf8Length(std::string_view text);

/// Appends the UTF-8 form of `codePoint` (surrogates and values past U+10FFFF become U+FFFD).
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace ui
