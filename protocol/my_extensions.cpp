#include "protocol/my_extensions.h"

std::string MyExtensions::PersianToEnglish(std::string_view text) {
    // In UTF-8, U+06F0..U+06F9 are DB B0..DB B9 and U+0660..U+0669 are D9 A0..D9 A9.
    // A lead byte (D9, DB) is never a continuation byte, so wherever such a pair
    // occurs it is one of these digits.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            int digit = -1;
            if (lead == 0xDB && next >= 0xB0 && next <= 0xB9)
                digit = next - 0xB0;
            else if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9)
                digit = next - 0xA0;
            if (digit >= 0) {
                result.push_back(static_cast<char>('0' + digit));
                ++i;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}
