/*
 * Runs one table of texts through both the 64-bit and the 32-bit parser, then checks the list
 * parser built for several texts at once. Refusal shows as an empty optional, not as a zero or a
 * partly read number.
 */
#include "protocol/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct NumberCase {
    const char* text;
    // A text can be good for one width and refused by the other: 2147483648 is one past the 32-bit
    // maximum, so it has a value here and none in asInt32.
    std::optional<std::int64_t> asInt64;
    std::optional<std::int32_t> asInt32;
};

// Every role reads numeric fields through this parser, so what it refuses is part
// of the wire: blanks, signs other than a leading '-', and Persian digits.
const NumberCase kCases[] = {
    {"0", 0, 0},
    {"-17", -17, -17},
    {"2147483647", 2147483647, 2147483647},
    {"2147483648", 2147483648LL, std::nullopt},
    {"-2147483648", -2147483648LL, std::numeric_limits<std::int32_t>::min()},
    {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt},
    {"9223372036854775808", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+5", std::nullopt, std::nullopt},
    {" 5", std::nullopt, std::nullopt},
    {"5 ", std::nullopt, std::nullopt},
    {"5a", std::nullopt, std::nullopt},
    {"1.5", std::nullopt, std::nullopt},
    {"۵", std::nullopt, std::nullopt},
};

TEST(Numbers, ParsesOnlyPlainDecimalText) {
    for (const NumberCase& c : kCases) {
        // The quotes in the failure text make a blank at either end visible.
        EXPECT_EQ(protocol::ParseInt64(c.text), c.asInt64) << '"' << c.text << '"';
        EXPECT_EQ(protocol::ParseInt32(c.text), c.asInt32) << '"' << c.text << '"';
    }
}

TEST(Numbers, ListFailsWhole) {
    EXPECT_EQ(protocol::ParseInt32List({"1", "2", "3"}), (std::vector<std::int32_t>{1, 2, 3}));
    // One bad item empties the whole result; the list must not come back shortened to 1 and 3.
    EXPECT_EQ(protocol::ParseInt32List({"1", "x", "3"}), std::nullopt);
}

}  // namespace
