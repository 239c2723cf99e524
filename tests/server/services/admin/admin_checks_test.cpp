// The admin token compare and the checks of the fields that an edit stores.
#include <gtest/gtest.h>

#include "server/services/admin/admin_fields.h"
#include "server/services/admin/admin_token.h"

namespace {

// Checks, without a server or a store, the functions that guard the admin console: the token
// compare, the split of an edit into its fields, and the tests for numbers and texts. Each is
// called directly with a table of inputs. The token here is longer than the 32 characters that the
// compare demands, so its refusals come from a difference and not from its length.
const std::string kToken = "0123456789abcdefghijklmnopqrstuvwxyz";  // 36 characters

// Equality alone is not enough: two equal tokens of 31 characters are refused, and two of 32
// match.
TEST(AdminToken, OnlyTheExactStoredTokenOfUsableLengthMatches) {
    const struct {
        std::string stored, given;
        bool matches;
    } cases[] = {
        {kToken, kToken, true},
        {kToken, kToken.substr(0, 35), false},
        {kToken, kToken + "0", false},
        {kToken, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},  // case counts
        {kToken, "", false},
        {"", "", false},  // an empty store refuses all, an empty field included
        {std::string(31, 'a'), std::string(31, 'a'), false},  // too short to be safe
        {std::string(32, 'a'), std::string(32, 'a'), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(admin::AdminTokenMatches(c.stored, c.given), c.matches)
            << "stored \"" << c.stored << "\" given \"" << c.given << "\"";
}

// An empty field still counts as a field, while one too few or too many refuses the whole edit.
TEST(AdminFields, AnEditCarriesExactlyItsFields) {
    EXPECT_EQ(admin::ExactFields("a,b,c", 3), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(admin::ExactFields("a,,c", 3), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_FALSE(admin::ExactFields("a,b", 3));
    EXPECT_FALSE(admin::ExactFields("a,b,c,d", 3));
    // There are three fields here, so only the "|" can be the reason for the refusal.
    EXPECT_FALSE(admin::ExactFields("a,b|x,c", 3));  // a row separator inside a field
}

// A count is a whole number that is not negative, hence -5 passes the first check only. Eleven
// nines have only digits but do not fit an int, so they are no number, yet still fine as text.
TEST(AdminFields, NumbersAndTextsAreCheckedBeforeTheyAreStored) {
    const struct {
        const char* field;
        bool whole, count, text;
    } cases[] = {
        {"12", true, true, true},
        {"0", true, true, true},
        {"-5", true, false, true},
        {"", false, false, false},
        {"1.5", false, false, true},
        {" 3", false, false, true},
        {"99999999999", false, false, true},
        {"گل سرخ", false, false, true},
        {"a\tb", false, false, false},
        {"a\nb", false, false, false},
        {"a\x7f", false, false, false},
        {"a\xc2\x85", false, false, false},  // U+0085, a control character
        {"a;b", false, false, false},
        {"a$b", false, false, false},
    };
    for (const auto& c : cases) {
        // The field is printed on failure because the rows have no names.
        EXPECT_EQ(admin::IsWholeNumber(c.field), c.whole) << c.field;
        EXPECT_EQ(admin::IsCount(c.field), c.count) << c.field;
        EXPECT_EQ(admin::IsCleanText(c.field), c.text) << c.field;
    }
}

}  // namespace
