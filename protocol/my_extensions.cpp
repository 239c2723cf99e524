#include "protocol/my_extensions.h"

std::string MyExtensions::PersianToEnglish(std::string_view text) {
    // U+06F0..U+06F9 are encoded in UTF-8 as DB B0..DB B9. 0xDB is never a
    // continuation byte, so wherever the pair occurs it is one of these digits.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0xDB && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xB0 && next <= 0xB9) {
                result.push_back(static_cast<char>('0' + (next - 0xB0)));
                ++i;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}
