// The login scene's computed texts: the SMS countdown reads minutes first, as a clock.
#include <gtest/gtest.h>

#include "client/lobby/in_come_labels.h"

namespace {

using client::MyAppStore;

// The cases sit on either side of the minute: 59 stays 00:59, 60 rolls over to 01:00 and 119 is
// one minute and 59 seconds. A single digit keeps its leading zero, so 9 reads 00:09.
TEST(SmsCountdownText, ShowsMinutesThenSecondsAsTwoDigitsEach) {
    const struct {
        int secondsLeft;
        const char* expected;
    } cases[] = {
        {0, "00:00"},  {9, "00:09"},   {59, "00:59"},  {60, "01:00"},
        {75, "01:15"}, {119, "01:59"}, {120, "02:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lobby::SmsCountdownText(c.secondsLeft), c.expected) << c.secondsLeft;
}

// Where the store name is left blank, the space before the bracket stays.
TEST(VersionLabel, NamesTheTwoAndroidStoresAndLeavesTheOthersBlank) {
    const struct {
        MyAppStore store;
        const char* expected;
    } cases[] = {
        {MyAppStore::cafebazaar, "CafeBazaar (2.5.1)"},
        {MyAppStore::myket, "Myket (2.5.1)"},
        {MyAppStore::ios, " (2.5.1)"},
        {MyAppStore::googleplay, " (2.5.1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lobby::VersionLabel(c.store, "2.5.1"), c.expected);
}

}  // namespace
