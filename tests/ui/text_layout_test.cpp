/*
 * Checks how a line mixing Persian, Latin and digits is cut into runs, which direction each run
 * gets and in what order the runs stand on screen. A table of cases drives one parameterised test,
 * which compares the runs in reading order, checks that together they cover the line exactly and
 * then compares the visual order. Separate tests take empty lines, line breaks, malformed bytes
 * and the UTF-8 decoding itself. String literals hold their characters in reading order, however
 * an editor displays them.
 */
#include "ui/text_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/utf8.h"

namespace {

using ui::BaseDirection;
using ui::Script;
using ui::TextDirection;

constexpr TextDirection L = TextDirection::LeftToRight;
constexpr TextDirection R = TextDirection::RightToLeft;

struct ExpectedRun {
    std::string text;
    TextDirection direction;
    Script script;
};

struct LayoutCase {
    const char* label;
    std::string line;
    BaseDirection base;
    // The direction the layout has to settle on. It repeats `base` unless that is Auto, which must
    // resolve to one of the two.
    TextDirection paragraph;
    std::vector<ExpectedRun> logical;  // runs in reading order
    // {3, 2, 1, 0} for the coins line means that logical[3], "coins", is drawn leftmost.
    std::vector<std::size_t> visual;   // indices into `logical`, leftmost first
};

// GoogleTest finds this through the argument's namespace, so it must stay beside LayoutCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.label;
}

class LineLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LineLayoutTable, RunsDirectionsAndVisualOrder) {
    const LayoutCase& c = GetParam();
    const ui::LineLayout layout = ui::layoutLine(c.line, c.base);
    EXPECT_EQ(layout.paragraph, c.paragraph);
    // Fatal on purpose of the loop below, which indexes layout.runs by the expected count and
    // would read past the end if there were fewer runs.
    ASSERT_EQ(layout.runs.size(), c.logical.size());
    std::string joined;
    // Where the previous run ended, in bytes and in characters. The two drift apart on Persian
    // text: "سکه: " is 5 characters but 8 bytes, so "250" must begin at character 5 and byte 8.
    std::size_t nextByte = 0;
    std::size_t nextChar = 0;
    for (std::size_t i = 0; i < c.logical.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        const ui::TextRun& run = layout.runs[i];
        EXPECT_EQ(run.text, c.logical[i].text);
        EXPECT_EQ(run.direction, c.logical[i].direction);
        EXPECT_EQ(run.script, c.logical[i].script);
        // In the Unicode bidirectional algorithm odd levels read right to left and even ones left
        // to right. Digits in a right-to-left paragraph are therefore at level 2, not 1.
        EXPECT_EQ(run.level % 2 == 1, run.direction == R);
        // The logical ranges tile the line with no gap or overlap.
        EXPECT_EQ(run.byteBegin, nextByte);
        EXPECT_EQ(run.charBegin, nextChar);
        EXPECT_EQ(c.line.substr(run.byteBegin, run.byteEnd - run.byteBegin), run.text);
        EXPECT_EQ(run.charEnd - run.charBegin, ui::utf8Length(run.text));
        nextByte = run.byteEnd;
        nextChar = run.charEnd;
        joined += run.text;
    }
    // The range checks show that the runs start at 0 and touch, but not that they reach the end of
    // the line. This catches a lost tail.
    EXPECT_EQ(joined, c.line);
    EXPECT_EQ(layout.visual, c.visual);
}

// A run ends where the level or the script changes, and Common characters join a neighbour at the
// same level. In "من 12 سال دارم" the space after 12 is at the Persian level and joins the next
// run. In "سکه: 250 coins" the space after 250 takes the paragraph's direction between two
// left-to-right pieces, so it stands alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLayoutTable,
    ::testing::Values(
        // Read right to left: "سکه:" first, then 250, then coins; so on screen, from the
        // left: coins, the space, 250, then the Persian word with its colon.
        LayoutCase{"CoinsLabel",
                   "سکه: 250 coins",
                   BaseDirection::RightToLeft,
                   R,
                   {{"سکه: ", R, Script::Arabic},
                    {"250", L, Script::Common},
                    {" ", R, Script::Common},
                    {"coins", L, Script::Latin}},
                   {3, 2, 1, 0}},
        LayoutCase{"PurePersian",
                   "نیازمند ورود مجدد به بازی هستید",
                   BaseDirection::RightToLeft,
                   R,
                   {{"نیازمند ورود مجدد به بازی هستید", R, Script::Arabic}},
                   {0}},
        // Digits next to Latin letters at the same level join the Latin run.
        LayoutCase{"PureLatin",
                   "Card game 2",
                   BaseDirection::LeftToRight,
                   L,
                   {{"Card game 2", L, Script::Latin}},
                   {0}},
        LayoutCase{"LatinInsidePersian",
                   "نسخه Beta آماده است",
                   BaseDirection::RightToLeft,
                   R,
                   {{"نسخه ", R, Script::Arabic},
                    {"Beta", L, Script::Latin},
                    {" آماده است", R, Script::Arabic}},
                   {2, 1, 0}},
        // Digits keep their own left-to-right order inside a Persian sentence.
        LayoutCase{"DigitsInsidePersian",
                   "من 12 سال دارم",
                   BaseDirection::RightToLeft,
                   R,
                   {{"من ", R, Script::Arabic},
                    {"12", L, Script::Common},
                    {" سال دارم", R, Script::Arabic}},
                   {2, 1, 0}},
        // Persian digits are Arabic-script characters, still read left to right.
        LayoutCase{"PersianDigits",
                   "۳ سکه",
                   BaseDirection::RightToLeft,
                   R,
                   {{"۳", L, Script::Arabic}, {" سکه", R, Script::Arabic}},
                   {1, 0}},
        LayoutCase{"PersianInsideLatin",
                   "Hello سلام world",
                   BaseDirection::LeftToRight,
                   L,
                   {{"Hello ", L, Script::Latin},
                    {"سلام", R, Script::Arabic},
                    {" world", L, Script::Latin}},
                   {0, 1, 2}},
        LayoutCase{"AutoTakesFirstLatin",
                   "coins: سکه",
                   BaseDirection::Auto,
                   L,
                   {{"coins: ", L, Script::Latin}, {"سکه", R, Script::Arabic}},
                   {0, 1}},
        LayoutCase{"AutoTakesFirstPersian",
                   "سکه coins",
                   BaseDirection::Auto,
                   R,
                   {{"سکه ", R, Script::Arabic}, {"coins", L, Script::Latin}},
                   {1, 0}},
        // With no letter at all the interface's direction, right to left, holds.
        LayoutCase{"AutoWithoutLettersIsRtl",
                   "250",
                   BaseDirection::Auto,
                   R,
                   {{"250", L, Script::Common}},
                   {0}},
        // A space at the end of the line stays at the line's end (the left for Persian).
        LayoutCase{"TrailingSpaceStaysAtLineEnd",
                   "coins ",
                   BaseDirection::RightToLeft,
                   R,
                   {{"coins", L, Script::Latin}, {" ", R, Script::Common}},
                   {1, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        // The label becomes part of the test's name, so it must be unique in the table and made of
        // plain ASCII letters and digits.
        return std::string(param.param.label);
    });

TEST(TextLayout, VisualRunsFollowTheVisualOrder) {
    const ui::LineLayout layout = ui::layoutLine("سکه: 250 coins");
    const std::vector<ui::TextRun> onScreen = layout.visualRuns();
    // Must hold before front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(onScreen.size(), 4u);
    EXPECT_EQ(onScreen.front().text, "coins");
    EXPECT_EQ(onScreen.back().text, "سکه: ");
}

TEST(TextLayout, EmptyLineHasNoRunsAndTheRequestedDirection) {
    EXPECT_TRUE(ui::layoutLine("", BaseDirection::RightToLeft).runs.empty());
    EXPECT_EQ(ui::layoutLine("", BaseDirection::LeftToRight).paragraph, L);
    // With no letter to decide from, Auto falls back to right to left, as it does for "250" in the
    // table.
    EXPECT_EQ(ui::layoutLine("", BaseDirection::Auto).paragraph, R);
}

TEST(TextLayout, MalformedUtf8KeepsEveryByteInOrder) {
    // Three kinds of damage: FF can't occur in UTF-8, C3 lacks its second byte because a new
    // letter follows, and E2 82 is cut off by the end of the string. Runs must carry the original
    // bytes, since a replacement character would encode as three others and break the comparison.
    const std::string line = std::string("ab\xFF\xC3") + "سکه" + "\xE2\x82";
    const ui::LineLayout layout = ui::layoutLine(line);
    std::string joined;
    for (const ui::TextRun& run : layout.runs)
        joined += run.text;
    EXPECT_EQ(joined, line);
}

TEST(TextLayout, LayoutTextSplitsAtLineBreaks) {
    // Two breaks make three lines, the last one empty. Auto is settled for each line separately,
    // so the Persian first line doesn't turn "hello" right to left.
    const auto lines = ui::layoutText("سلام\nhello\n", BaseDirection::Auto);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].paragraph, R);
    EXPECT_EQ(lines[1].paragraph, L);
    EXPECT_TRUE(lines[2].runs.empty());
}

TEST(Utf8, DecodingRejectsOverlongAndSurrogateForms) {
    // Overlong "/" (C0 AF), a UTF-16 surrogate (ED A0 80) and a valid "ک" (DA A9).
    const auto chars = ui::decodeUtf8("\xC0\xAF\xED\xA0\x80\xDA\xA9");
    // Each rejected byte gives its own replacement character: two for the overlong form, three for
    // the surrogate and then one real letter make 6.
    ASSERT_EQ(chars.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(chars[i].codePoint, U'\uFFFD') << i;
    EXPECT_EQ(chars[5].codePoint, U'\u06A9');
    std::string encoded;
    // The way back: U+06A9 splits into 11010 and 101001, which behind the two-byte prefixes become
    // DA and A9.
    ui::appendUtf8(encoded, U'\u06A9');
    EXPECT_EQ(encoded, "\xDA\xA9");
}

}  // namespace
