// The login scene's computed texts: the SMS countdown reads seconds first.
#include <gtest/gtest.h>

#include "client/lobby/in_come_labels.h"

namespace {

using client::MyAppStore;

TEST(SmsCountdownText, ShowsSecondsThenMinutesAsTwoDigitsEach) {
    const struct {
        int secondsLeft;
        const char* expected;
    } cases[] = {
        {0, "00:00"}, {9, "09:00"}, {59, "59:00"}, {60, "00:01"}, {75, "15:01"}, {119, "59:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lobby::SmsCountdownText(c.secondsLeft), c.expected) << c.secondsLeft;
}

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
