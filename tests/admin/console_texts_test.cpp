// The texts the console computes and reads: VIP time, solar dates, ledger reasons,
// the list replies, the checked form fields and the settings.
#include <gtest/gtest.h>

#include "admin/connection/account_texts.h"
#include "admin/connection/console_settings.h"
#include "admin/connection/form_fields.h"
#include "admin/connection/ledger_labels.h"
#include "admin/connection/reply_rows.h"

namespace {

using namespace admin;

TEST(VipText, CountsWholeDaysHalfADayOrNone) {
    struct Case {
        const char* end;
        const char* clock;
        const char* shown;
    };
    // A day is 86400 seconds: exactly that much left shows 1, one second less shows the half-day
    // text, and nothing left or an end in the past shows zero. 216000 seconds are two and a half
    // days, yet show 2, so the half appears only when no whole day remains.
    const Case cases[] = {
        {"1700086400", "1700000000", "1"},   {"1700086399", "1700000000", " نیم"},
        {"1700000000", "1700000000", "صفر"}, {"1700216000", "1700000000", "2"},
        {"0", "1700000000", "صفر"},          {"172800", "0", "2"},  // clock unknown: from 1970
    };
    for (const Case& c : cases)
        EXPECT_EQ(VipText(c.end, c.clock), c.shown) << c.end << " - " << c.clock;
    // An end that is not a number gives no text at all, which a caller can tell apart from the
    // text for zero.
    EXPECT_EQ(VipText("", "1700000000"), std::nullopt);
    EXPECT_EQ(VipText("soon", "1700000000"), std::nullopt);
}

TEST(SolarDateText, WritesTheLocalSolarDateWithoutLeadingZeros) {
    struct Case {
        std::int64_t seconds;
        const char* zone;
        const char* shown;
    };
    // The first two rows are the same instant: the zone alone moves it from the last day of 1402
    // to the first of 1403. Month, day, hour, minute and second are all written without padding.
    const Case cases[] = {
        // Nowruz 1403 began at midnight in Tehran (UTC+3:30), 20:30 UTC the day before.
        {1710880200, "Asia/Tehran", "1403/1/1 - 0:0:0"},
        {1710880200, "UTC", "1402/12/29 - 20:30:0"},
        // 1 Aban 1402, five past nine and seven seconds in Tehran.
        {1698039307, "Asia/Tehran", "1402/8/1 - 9:5:7"},
        {0, "UTC", "1348/10/11 - 0:0:0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolarDateText(c.seconds, c.zone), c.shown) << c.seconds << " " << c.zone;
}

TEST(LedgerReason, LabelsKindAndColourByExactKind) {
    struct Case {
        const char* type;
        const char* label;
        bool raise;
    };
    // Kinds are compared as text, so "07" is not "7". Any kind not recognised falls back to an
    // empty label and counts as a raise, which also settles its colour.
    const Case cases[] = {
        {"7", "افزایش سکه پشتیبانی", true},
        {"16", "کاهش سکه تغییر نام", false},
        {"20", "کاهش سکه خرید استیکر", false},
        {"29", "", true},  // no label, counts as a raise
        {"07", "", true},  // exact text only
    };
    for (const Case& c : cases) {
        const LedgerReason reason = LedgerReasonOf(c.type);
        EXPECT_EQ(reason.label, c.label) << c.type;
        EXPECT_EQ(reason.raise, c.raise) << c.type;
    }
    EXPECT_EQ(LedgerRowColour(true), (Rgba{22, 101, 109, 100}));
    EXPECT_EQ(LedgerRowColour(false), (Rgba{212, 60, 39, 100}));
}

TEST(ReplyRows, SkipsRowsTooShortToBeOne) {
    // The middle row has two fields and is dropped without disturbing its neighbours. Price stays
    // text, while the seventh and eighth fields become the numbers `status` and `isNew`.
    const auto items = ReadShopItems("3,Gold,5,120,150,20,1,0|9,x|4,Blue,5,80,80,0,0,1");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, "3");
    EXPECT_EQ(items[0].price, "120");
    EXPECT_EQ(items[0].status, 1);
    EXPECT_EQ(items[1].isNew, 1);
    EXPECT_TRUE(ReadShopItems("").empty());
    // Three fields are enough for a ledger line, whose missing new value is read as empty; two are
    // not. The closing separator adds no line.
    const auto lines = ReadLedgerLines("7,1700000000,0,500|16,1700000001,500|1,2|");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].newValue, "");
    // This row is long enough but has no user id, and without one a rename could not be addressed,
    // so it is skipped.
    const auto alerts = ReadNameAlerts("u1,Bad|,Nobody|u2,Worse|");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1].name, "Worse");
}

TEST(ReplyRows, LiveRoomsFillOnlyTheSeatsTheyHave) {
    // Five pieces give four rooms. "R3;" has an id and no players, so it is kept with empty seats,
    // while "ab" has no semicolon and is skipped. R4 names six players for five seats.
    const auto rooms = ReadLiveRooms("R1;a,b,c,d,e|R2;f,g|R3;|ab|R4;h,i,j,k,l,m");
    ASSERT_EQ(rooms.size(), 4u);
    EXPECT_EQ(rooms[0].users, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(rooms[1].users, (std::array<std::string, 5>{"f", "g", "", "", ""}));
    EXPECT_EQ(rooms[2].roomID, "R3");
    EXPECT_EQ(rooms[2].users, (std::array<std::string, 5>{}));
    EXPECT_EQ(rooms[3].users[4], "l");  // a sixth seat is not shown
    EXPECT_TRUE(ReadLiveRooms("").empty());
}

TEST(CheckForm, NormalisesDigitsAndRefusesSeparatorsAndNonNumbers) {
    struct Case {
        FieldKind kind;
        const char* typed;
        const char* value;  // null: refused
    };
    // A count may not be negative but an integer may. The eleven nines are all digits and are
    // refused for their size. An optional integer accepts an empty field, and free text is refused
    // only for characters such as the separators of rows, fields and seats.
    const Case cases[] = {
        {FieldKind::Count, "۱۲۰", "120"},     {FieldKind::Count, "-5", nullptr},
        {FieldKind::Count, "12,5", nullptr},  {FieldKind::Integer, "-۵۰", "-50"},
        {FieldKind::Integer, "abc", nullptr}, {FieldKind::Integer, "99999999999", nullptr},
        {FieldKind::OptionalInteger, "", ""}, {FieldKind::Text, "نام", "نام"},
        {FieldKind::Text, "a|b", nullptr},    {FieldKind::Text, "a;b", nullptr},
        {FieldKind::Text, "a$b", nullptr},
    };
    for (const Case& c : cases) {
        // The form has a single field, so a refusal must carry this label in quotes and a success
        // must yield exactly one value, with its digits in ASCII.
        const CheckedForm form = CheckForm({{"فیلد", c.typed, c.kind}});
        if (c.value == nullptr) {
            EXPECT_FALSE(form.ok()) << c.typed;
            EXPECT_NE(form.refusal.find("«فیلد»"), std::string::npos) << c.typed;
        } else {
            ASSERT_TRUE(form.ok()) << c.typed << ": " << form.refusal;
            EXPECT_EQ(form.values, std::vector<std::string>{c.value});
        }
    }
}

TEST(ConsoleSettings, TakesTheTokenFromTheEnvironmentFirstAndNeverShowsIt) {
    const std::string file = R"({"passPhrase":"p","serverPort":7911,"adminToken":"fromFile"})";
    std::string error;
    // A null second argument stands for a variable that is not set, so the token in the file is
    // used.
    auto settings = ParseConsoleSettings(file, nullptr, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->adminToken, "fromFile");
    EXPECT_EQ(settings->serverData.serverPort, 7911);
    // With both present the environment wins over the file.
    settings = ParseConsoleSettings(file, "fromEnv", error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->adminToken, "fromEnv");

    // With no token in either place parsing fails, and the message names the missing key.
    EXPECT_FALSE(ParseConsoleSettings(R"({"passPhrase":"p"})", nullptr, error));
    EXPECT_NE(error.find("adminToken"), std::string::npos);
    // The token is the first comma-separated field of each request, so one containing a comma
    // would be split and is refused. The message must explain this without quoting the token.
    EXPECT_FALSE(ParseConsoleSettings(file, "sec,ret", error));
    EXPECT_EQ(error.find("sec,ret"), std::string::npos);
}

}  // namespace
