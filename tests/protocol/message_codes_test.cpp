/*
 * Checks the table of message codes from three sides. A sample of pairs fixes the number-to-name
 * direction, a list of numbers beside the table's entries fixes what must stay unnamed, and a walk
 * over kAllNetMsgMain shows that order, names and size hold for the whole list. CodeName and
 * code() are the two directions under test.
 */
#include "protocol/message_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace protocol {
namespace {

struct NamedCode {
    std::int32_t number;
    const char* name;
};

TEST(MessageCodes, NamesMatchNumbers) {
    const NamedCode cases[] = {
        {0, "none"},
        {1, "keepConnectionAlive"},
        {2, "checkUpdate"},
        {18, "Types"},
        {60, "ReportBug"},
        {94, "canDailyGift"},
        {100, "newGameState"},
        {310, "c8_1"},
        {312, "c9"},
        {510, "a6_2_A"},
        {520, "a2_ok"},
        {610, "s7_5"},
        {717, "f13"},
        {722, "f12safir"},
        {800, "strako"},
        {804, "strako_EndForced"},
        {910, "an11"},
        {3002, "getUserBlancedList"},
        {3019, "StartResetCupWeek"},
        {3022, "IgnoreNameAlert"},
    };
    for (const auto& [number, name] : cases) {
        // ASSERT ends the test at the first number without a name, so the rows after it are not
        // compared in that run.
        ASSERT_NE(CodeName(number), nullptr) << number;
        EXPECT_STREQ(CodeName(number), name) << number;
    }
    EXPECT_EQ(code(NetMsg_Main::c8_1), 310);
    EXPECT_EQ(code(NetMsg_Main::a6_2_A), 510);
    EXPECT_EQ(code(NetMsg_Main::StartResetCupWeek), 3019);
}

TEST(MessageCodes, NumbersOutsideTheTableHaveNoName) {
    // -1 and 3023 lie just outside the sampled ends 0 and 3022; others sit right after a sampled
    // code, such as 101 after 100 and 805 after 804.
    for (const std::int32_t number : {-1,  34,  35,  50,  51,  62,  63,  95,  99,  101,  299,
                                      313, 406, 521, 611, 719, 723, 805, 899, 911, 3001, 3023}) {
        EXPECT_EQ(CodeName(number), nullptr) << number;
    }
}

// Every code of the table has its own number and its own name, and the list is
// whole: 121 codes the server handles, 59 it only sends, 22 it neither handles nor
// sends.
TEST(MessageCodes, TableIsCompleteAndUnambiguous) {
    std::set<std::string> names;
    // Starts below zero so that code 0 passes the strict comparison, which refuses equal numbers
    // as well as falling ones.
    std::int32_t previous = -1;
    for (const NetMsg_Main message : kAllNetMsgMain) {
        const std::int32_t number = code(message);
        EXPECT_GT(number, previous) << "table out of order at " << number;
        previous = number;
        const char* name = CodeName(number);
        // Must stop here on null, because the next check builds a std::string from the pointer.
        ASSERT_NE(name, nullptr) << number;
        EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
    }
    // 202 is the sum 121 + 59 + 22, so adding or removing a code means changing this number too.
    EXPECT_EQ(std::size(kAllNetMsgMain), 202U);
}

}  // namespace
}  // namespace protocol
