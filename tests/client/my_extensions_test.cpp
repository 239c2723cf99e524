// Persian and Arabic-Indic digits become ASCII digits; nothing else changes.
#include <gtest/gtest.h>

#include "protocol/my_extensions.h"

namespace {

TEST(MyExtensions, PersianToEnglish) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"۰۱۲۳۴۵۶۷۸۹", "0123456789"},
        {"٠١٢٣٤٥٦٧٨٩", "0123456789"},
        {"۰۹۱۲٣٤5abc",
         "091234"
         "5abc"},
        {"سکه: ۲۵۰", "سکه: 250"},
        {"", ""},
        {"plain 123", "plain 123"},
        {"\xDB", "\xDB"},          // a lone lead byte at the end stays
        {"\xDB\xBA", "\xDB\xBA"},  // U+06FA is a letter, not a digit
        {"\xD9\xAA", "\xD9\xAA"},  // U+066A, the Arabic percent sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyExtensions::PersianToEnglish(c.in), c.out) << c.in;
}

}  // namespace
