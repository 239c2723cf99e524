/*
 * Checks the input field, slider, button and toggle on their own, with no canvas or engine.
 * Methods are called directly and take effect at once, so no frame has to run. Callbacks add to
 * local lists and counters, which lets a test tell a reported change from a silent one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/toggle.h"

namespace {

struct FieldCase {
    const char* label;
    ui::ContentType type;
    // Counted in characters; 0 means no limit.
    std::size_t maxLength;
    std::string typed;
    std::string expected;
};

class InputRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(InputRules, TypedTextIsFilteredAndCut) {
    const FieldCase& c = GetParam();
    // Goes the way of typed input through insert(). A second field is used for setText() below, so
    // neither result can hide a fault in the other.
    ui::InputField field("Field");
    field.setContentType(c.type);
    field.setMaxLength(c.maxLength);
    field.insert(c.typed);
    EXPECT_EQ(field.text(), c.expected);
    // Setting the text by code follows the same rules.
    ui::InputField coded("Coded");
    coded.setContentType(c.type);
    coded.setMaxLength(c.maxLength);
    coded.setText(c.typed);
    EXPECT_EQ(coded.text(), c.expected);
}

// "سلام" has four letters of two bytes each in UTF-8; a limit of 3 keeps three letters, which are
// six bytes. The phone case types twelve digits and loses the last one.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRules,
    ::testing::Values(
        FieldCase{"StandardKeepsEverything", ui::ContentType::Standard, 0, "Ali علی 12",
                  "Ali علی 12"},
        FieldCase{"StandardDropsLineBreaks", ui::ContentType::Standard, 0, "a\nb\rc", "abc"},
        FieldCase{"DigitsDropLettersAndSigns", ui::ContentType::Digits, 0, "09-12 ab3", "09123"},
        // A Persian keyboard types Persian digits; they are digits too.
        FieldCase{"DigitsKeepPersianDigits", ui::ContentType::Digits, 0, "۰۹۱۲x٣", "۰۹۱۲٣"},
        FieldCase{"MaxLengthCountsCharactersNotBytes", ui::ContentType::Standard, 3, "سلام", "سلا"},
        FieldCase{"PhoneLength", ui::ContentType::Digits, 11, "091234567890", "09123456789"}),
    [](const ::testing::TestParamInfo<FieldCase>& param) {
        return std::string(param.param.label);
    });

TEST(InputField, BackspaceRemovesAWholeCharacterAndChangesAreReported) {
    ui::InputField field("Name");
    std::vector<std::string> seen;
    field.setOnValueChanged([&](const std::string& t) { seen.push_back(t); });
    // Inserted as one piece, so it is reported once and not once per letter. Each backspace then
    // adds a report of its own.
    field.insert("سلام");
    field.backspace();
    field.backspace();
    field.insert("");  // no change, no report
    EXPECT_EQ(field.text(), "سل");
    EXPECT_EQ(seen, (std::vector<std::string>{"سلام", "سلا", "سل"}));
    // The false turns the report off, so the list stays at three entries.
    field.setText("x", false);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(InputField, TighterRulesCutTheTextAlreadyThere) {
    ui::InputField field("Code");
    // The letters get in because no rule is set yet. Each later rule is applied to the text at
    // once: "12ab345" becomes "12345", then "1234".
    field.setText("12ab345");
    field.setContentType(ui::ContentType::Digits);
    EXPECT_EQ(field.text(), "12345");
    field.setMaxLength(4);
    EXPECT_EQ(field.text(), "1234");
}

TEST(InputField, NotInteractableIgnoresTyping) {
    ui::InputField field("Code");
    // The text is set before the field is locked, so there is something for the backspace to leave
    // alone.
    field.setText("12");
    field.setInteractable(false);
    field.insert("3");
    field.backspace();
    EXPECT_EQ(field.text(), "12");
}

TEST(Slider, ValueStaysInsideTheRange) {
    ui::Slider slider("S");
    std::vector<float> seen;
    slider.setOnValueChanged([&](float v) { seen.push_back(v); });
    // Being moved by a new range counts as a change, so 10 is the first value reported.
    slider.setRange(10, 20);  // the value 0 is pulled up to 10
    slider.setValue(25);
    slider.setValue(25);  // unchanged: no report
    EXPECT_EQ(seen, (std::vector<float>{10, 20}));
    EXPECT_FLOAT_EQ(slider.normalized(), 1);
    slider.setRange(5, 1);  // a maximum below the minimum collapses to it
    EXPECT_FLOAT_EQ(slider.value(), 5);
    // The range now has no width, and the position must come out as 0 rather than as a division by
    // zero.
    EXPECT_FLOAT_EQ(slider.normalized(), 0);
}

TEST(Button, ClickRunsOnlyWhileInteractable) {
    ui::Button button("Ok");
    int clicks = 0;
    button.setOnClick([&] { ++clicks; });
    button.click();
    button.setInteractable(false);
    button.click();
    EXPECT_EQ(clicks, 1);
    ui::Button empty("Empty");
    empty.click();  // no action set: nothing happens
}

TEST(Toggle, SetOnWithoutNotifyIsSilent) {
    ui::Toggle toggle("T");
    int changes = 0;
    toggle.setOnValueChanged([&](bool) { ++changes; });
    toggle.setOn(true, false);
    // This call would report a change, but the toggle is already on, so there is none.
    toggle.setOn(true);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
