/*
 * Feeds texts to MyExtensions::PersianToEnglish and compares the complete result, so bytes that
 * are not Persian digits are shown to pass through unchanged.
 */
#include <gtest/gtest.h>

#include "protocol/my_extensions.h"

namespace {

struct DigitCase {
    const char* input;
    const char* expected;
};

class PersianToEnglish : public ::testing::TestWithParam<DigitCase> {};

TEST_P(PersianToEnglish, ConvertsPersianDigitsOnly) {
    EXPECT_EQ(MyExtensions::PersianToEnglish(GetParam().input), GetParam().expected);
}

// A Persian digit takes two bytes in UTF-8, the first of them 0xDB. A lone 0xDB therefore has to
// come out as it went in, and in the last row the pair 0xDB 0xB0 becomes 0 while the stray byte
// after it stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, PersianToEnglish,
    ::testing::Values(DigitCase{"۰۱۲۳۴۵۶۷۸۹", "0123456789"},
                      DigitCase{"۰۹۱۲۳۴۵۶۷۸۹", "09123456789"},
                      DigitCase{"09123456789", "09123456789"},       // already ASCII
                      DigitCase{"۰9۱2", "0912"},                     // mixed
                      DigitCase{"٠١٢٣٤٥٦٧٨٩", "٠١٢٣٤٥٦٧٨٩"},         // Arabic-Indic stay
                      DigitCase{"کد ۴۲", "کد 42"},                   // letters stay
                      DigitCase{"", ""}, DigitCase{"\xDB", "\xDB"},  // a cut-off character
                      DigitCase{"\xDB\xB0\xDB", "0\xDB"}));

}  // namespace
