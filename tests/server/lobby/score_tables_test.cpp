// The score tables (24, 25, 26): rank order with its tie-break, the ends of a table,
// a record without its account, the player's place; and the weekly and monthly
// resets with their snapshots.
#include "lobby_test_support.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;

// A stored admin token of a usable length (shorter ones refuse every console request).
const std::string kAdminToken = "admin-token-0123456789abcdefghijk";

struct ScoreTables : LobbyTest {
    void SetUp() override {
        LobbyTest::SetUp();
        auto info = db().ReturnServerInformations();
        info->apiToken = kAdminToken;
        db().serverInformations.replaceOne({}, *info);
    }
    // An account with these scores; month and week cups go to its values record.
    void Player(int n, int cup, int xp, int month, int week) {
        testing_support::TestAccount seed;
        seed.userName = "p" + std::to_string(n);
        seed.cup = cup;
        seed.xp = xp;
        seed.activeBanner = n % 10;
        const std::string id = Id(n);
        Account(id, 0, seed);
        auto values = *db().FindValueWithId(id);
        values.cupMonth = month;
        values.cupWeek = week;
        db().values.saveById(values);
    }
    static std::string Id(int n) { return std::to_string(10000100 + n); }
    static std::string Row(int n, int cup, int xp, std::optional<int> period = std::nullopt) {
        return "p" + std::to_string(n) + "," + std::to_string(n % 10) + "," + std::to_string(cup) +
               "," + std::to_string(xp) + (period ? "," + std::to_string(*period) : "") + "|";
    }
    Replies TopScore() {
        client->send(protocol::code(NetMsg_Main::RequestTopScore), "");
        return Within(0.02);
    }
};

TEST_F(ScoreTables, AnEmptyStoreGivesFourEmptyTablesAndNoPlaces) {
    ForgetAccounts();
    // One table per frame.
    EXPECT_EQ(Ask(NetMsg_Main::RequestTopScore, ""), (Replies{{24, 1, ""}}));
    EXPECT_EQ(Within(0.02), (Replies{{24, 2, ""}, {24, 3, ""}, {24, 4, ""}}));
    client->send(protocol::code(NetMsg_Main::RequestMyPositionInAllScore), kPlayer);
    EXPECT_EQ(Within(0.02), (Replies{{26, 1, "-1"}, {26, 2, "-1"}, {26, 3, "-1"}, {26, 4, "-1"}}));
}

TEST_F(ScoreTables, EachTableRanksByItsKeyThenTheLargerId) {
    ForgetAccounts();
    Player(1, 50, 7, 3, 9);
    Player(2, 50, 9, 5, 1);  // ties player 1 on cups: the larger id goes first
    Player(3, 10, 9, 5, 4);
    const Replies tables = TopScore();
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0], (Reply{24, 1, Row(2, 50, 9) + Row(1, 50, 7) + Row(3, 10, 9)}));
    EXPECT_EQ(tables[1], (Reply{24, 2, Row(3, 10, 9, 5) + Row(2, 50, 9, 5) + Row(1, 50, 7, 3)}));
    EXPECT_EQ(tables[2], (Reply{24, 3, Row(1, 50, 7, 9) + Row(3, 10, 9, 4) + Row(2, 50, 9, 1)}));
    EXPECT_EQ(tables[3], (Reply{24, 4, Row(3, 10, 9) + Row(2, 50, 9) + Row(1, 50, 7)}));
}

TEST_F(ScoreTables, PagesReachTheFiftySeventhRowAndNoFurther) {
    ForgetAccounts();
    for (int n = 1; n <= 60; ++n)
        Player(n, 1000 - n, 0, 1000 - n, 0);  // player n is n-th
    auto rows = [&](int first, int last, bool month) {
        std::string text;
        for (int n = first; n <= last; ++n)
            text += month ? Row(n, 1000 - n, 0, 1000 - n) : Row(n, 1000 - n, 0);
        return text;
    };
    const struct {
        std::string request;
        Replies reply;
    } cases[] = {
        {"1,0", {{25, 1, rows(1, 8, false)}}},
        {"1,8", {{25, 1, rows(9, 16, false)}}},
        {"2,49", {{25, 2, rows(50, 57, true)}}},
        {"2,50", {{25, 2, ""}}},
        {"1,-1", {{25, 1, ""}}},
        {"5,0", {}},
        {"x,0", {}},
        {"1,abc", {}},
        {"1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(Ask(NetMsg_Main::RequestTopScoreMore, c.request), c.reply);
    }
}

TEST_F(ScoreTables, ARecordWithoutItsAccountGivesNoRowButCountsForTheSkip) {
    ForgetAccounts();
    Player(1, 0, 0, 30, 0);
    Player(2, 0, 0, 20, 0);
    Player(3, 0, 0, 10, 0);
    db().userAccounts.deleteMany(store::Filter().eq(store::kIdField, Id(2)));
    EXPECT_EQ(TopScore()[1], (Reply{24, 2, Row(1, 0, 0, 30) + Row(3, 0, 0, 10)}));
    EXPECT_EQ(Ask(NetMsg_Main::RequestTopScoreMore, "2,2"), (Replies{{25, 2, Row(3, 0, 0, 10)}}));
}

TEST_F(ScoreTables, APlaceCountsEveryoneAtOrAboveThePlayer) {
    ForgetAccounts();
    Player(1, 90, 5, 0, 2);
    Player(2, 70, 5, 0, 2);
    Player(3, 70, 5, 0, 2);
    auto second = Connect(Id(3));
    second->send(protocol::code(NetMsg_Main::RequestMyPositionInAllScore), Id(3));
    // Cups: one above and one tied; month, week and experience: all three tied.
    EXPECT_EQ(Within(0.02, second.get()),
              (Replies{{26, 1, "3"}, {26, 2, "3"}, {26, 3, "3"}, {26, 4, "3"}}));
    // Without a values record: places in the account tables only.
    db().values.deleteMany(store::Filter().eq(store::kIdField, Id(3)));
    second->send(protocol::code(NetMsg_Main::RequestMyPositionInAllScore), Id(3));
    EXPECT_EQ(Within(0.02, second.get()),
              (Replies{{26, 1, "3"}, {26, 2, "-1"}, {26, 3, "-1"}, {26, 4, "3"}}));
    // Another account's place is not asked on this connection.
    second->send(protocol::code(NetMsg_Main::RequestMyPositionInAllScore), Id(1));
    EXPECT_EQ(Within(0.02, second.get()), Replies{});
}

TEST_F(ScoreTables, AStoredNameCannotOpenANewFieldOrRow) {
    ForgetAccounts();
    testing_support::TestAccount seed;
    seed.userName = "a,b|c$d;e";
    seed.cup = 5;
    Account(kPlayer, 0, seed);
    EXPECT_EQ(TopScore()[0], (Reply{24, 1, "abcde,0,5,0|"}));
}

TEST_F(ScoreTables, AResetStoresTheBestOfThePeriodThenZeroesItForEveryone) {
    ForgetAccounts();
    for (int n = 1; n <= 55; ++n)
        Player(n, 100 + n, 0, n, 1000 + n);
    const struct {
        const char* name;
        decltype(&Mongo::StartResetCupWeek) reset;  // a member of the area that declares it
        int type;
        int Model_Values::*zeroed;
        int Model_Values::*kept;
        int base;
    } cases[] = {
        {"week", &Mongo::StartResetCupWeek, 1, &Model_Values::cupWeek, &Model_Values::cupMonth,
         1000},
        {"month", &Mongo::StartResetCupMonth, 2, &Model_Values::cupMonth, &Model_Values::cupWeek,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().scoreLog.deleteMany({});
        (db().*c.reset)(kAdminToken);
        const auto logs = db().scoreLog.find();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].type, c.type);
        EXPECT_EQ(logs[0].time, std::to_string(kNow));
        ASSERT_EQ(logs[0].userScore.size(), 50u);
        EXPECT_EQ(logs[0].userScore.front().userID, Id(55));
        EXPECT_EQ(logs[0].userScore.front().score, c.base + 55);
        EXPECT_EQ(logs[0].userScore.back().userID, Id(6));
        for (const Model_Values& v : db().values.find())
            EXPECT_EQ(v.*(c.zeroed), 0);
        EXPECT_EQ((*db().FindValueWithId(Id(7))).*(c.kept), c.type == 1 ? 7 : 0);
        // The all-time cups stay.
        EXPECT_EQ(db().FindAccountWithId(Id(7))->cup, 107);
    }
    // With every period score at 0, the week table lists the largest ids, and every
    // place is the number of records.
    EXPECT_EQ(Ask(NetMsg_Main::RequestTopScoreMore, "3,0")[0].data.substr(0, 3), "p55");
    EXPECT_EQ(db().RequestMyPositionInScore(Id(1), 3), 55);
}

TEST_F(ScoreTables, AResetWithAWrongOrEmptyTokenChangesNothing) {
    ForgetAccounts();
    Player(1, 0, 0, 4, 4);
    for (const char* token : {"wrong", ""}) {
        db().StartResetCupWeek(token);
        db().StartResetCupMonth(token);
    }
    auto info = db().ReturnServerInformations();
    info->apiToken = "";
    db().serverInformations.replaceOne({}, *info);
    db().StartResetCupWeek("");
    EXPECT_EQ(db().scoreLog.count(), 0);
    EXPECT_EQ(db().FindValueWithId(Id(1))->cupWeek, 4);
    EXPECT_EQ(db().FindValueWithId(Id(1))->cupMonth, 4);
}

}  // namespace
