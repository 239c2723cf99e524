// The rules for what a player types: the Persian name rule, the separator guard
// and the UTF-16 length the name bounds are counted in.
#include <gtest/gtest.h>

#include "client/lobby/player_text_rules.h"

namespace {

using lobby::CleanInput;
using lobby::HoldsForbiddenCharacter;
using lobby::IsPersianNameText;
using lobby::Utf16Length;

TEST(PlayerTextRules, TheNameRuleKeepsOnlyPersianSpacesAndDigits) {
    struct Case {
        const char* text;
        bool kept;
    } cases[] = {
        {"سارا", true},       {"علی رضا", true},
        {"۱۲۳ بازیکن", true},  // Persian digits are in the block
        {"123 456", true},     // ASCII digits and spaces pass
        {"سارا، علی", true},   // the Arabic comma is in the block
        {"سارا؛", true},       // so is the Arabic semicolon
        {"ساراa", false},      // one Latin letter empties the whole text
        {"سارا,علی", false},   // the ASCII comma never passes
        {"سارا|", false},     {"سارا\n", false},
        {"سارا\t", false},    {"", false},  // an emptied field shows the message too
        {"\xD8", false},                    // a cut UTF-8 sequence
        {"ܐ", false},                       // U+0710, just past the block
        {"\xDB\xBF", true},                 // U+06FF, the block's last character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsPersianNameText(c.text), c.kept);
        EXPECT_EQ(CleanInput(c.text), c.kept ? c.text : "");
    }
}

TEST(PlayerTextRules, SeparatorsAndControlsAreForbiddenInTypedTexts) {
    struct Case {
        const char* text;
        bool forbidden;
    } cases[] = {
        {"Sara", false},
        {"سارا ۱۲", false},
        {"a,b", true},
        {"a|b", true},
        {"a$b", true},
        {"a;b", true},
        {"a\x01", true},
        {"a\x7f", true},
        {"\xC2\x85", true},  // U+0085, a C1
                             // control
        {"\xFF", true},      // not UTF-8
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HoldsForbiddenCharacter(c.text), c.forbidden);
    }
}

TEST(PlayerTextRules, LengthsCountUtf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("سارا"), 4u);
    EXPECT_EQ(Utf16Length("😀"), 2u);  // outside the basic plane: a surrogate pair
    EXPECT_EQ(Utf16Length(""), 0u);
}

}  // namespace
