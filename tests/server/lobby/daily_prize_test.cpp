// The daily prize (90, 91): the eight-day series, its waits, a missed day, and one
// prize per period however many claims arrive.
#include "lobby_test_support.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;

// Drives the daily prize through a test client and checks the replies, balances, owned items and
// ledger lines it leaves in the database. Asking for the state creates the player's record; a due
// claim then pays the prize of the stored day, moves the day on and sets the next due time one day
// ahead. A claim without a record does nothing, so tests that expect a prize ask for the state
// first. Time between claims passes only when a test moves the server's Unix clock.
constexpr std::int64_t kDay = 86400;

struct DailyPrize : LobbyTest {
    // The base set-up must run first, since it connects the client that speaks for kPlayer. The
    // 1000 coins are the base of the later sums, such as 1100 after day 1.
    void SetUp() override {
        LobbyTest::SetUp();
        Account(kPlayer, 1000);
        // Every table the draw may pick holds the same prizes.
        for (int type = 1; type <= 4; ++type)
            db().dailyGiftType.insertOne(Table(type));
    }
    // A row holds bare numbers whose meaning follows from the day: 2 on day 3 is VIP days, 12 on
    // day 2 a sticker id. The values differ from day to day, so a prize taken from the wrong day
    // is noticed.
    static Model_DailyGiftType Table(int type) {
        Model_DailyGiftType t;
        t.type = type;
        t.prizeDay1 = 100;  // coins
        t.prizeDay2 = 12;   // sticker
        t.prizeDay3 = 2;    // VIP days
        t.prizeDay4 = 14;   // avatar
        t.prizeDay5 = 150;  // coins
        t.prizeDay6 = 16;   // sticker
        t.prizeDay7 = 170;  // coins
        t.prizeDay8 = 18;   // card back
        return t;
    }
    // Call this only once the record exists, since the lookup can come back empty. It reads the
    // database anew, so a copy kept from before a claim is stale afterwards.
    Model_DailyGift State() { return *db().findUseDailyWith_userID(kPlayer); }
    Replies Claim(testing_support::TestClient* from = nullptr) {
        // Ask returns what came within one frame; the 0.2 seconds after it pick up a push that is
        // sent later. An empty result therefore covers the whole span.
        Replies now = Ask(NetMsg_Main::activeMyDailyPrize, kPlayer, from);
        for (const Reply& r : Within(0.2, from))
            now.push_back(r);
        return now;
    }
};

TEST_F(DailyPrize, TheFirstStateIsDueAtOnceWithATableFromOneToFour) {
    const Replies state = Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    ASSERT_EQ(state.size(), 1u);
    const int table = State().dailyType;
    EXPECT_GE(table, 1);
    EXPECT_LE(table, 4);
    // Day 1, a due time 200 seconds in the past, and the drawn table: with table 3 the text is
    // "1,1799999800,3".
    EXPECT_EQ(state[0],
              (Reply{90, 0, "1," + std::to_string(kNow - 200) + "," + std::to_string(table)}));
    // Asked again, the same record answers.
    EXPECT_EQ(Ask(NetMsg_Main::getMyDailyPrize, kPlayer), state);
    EXPECT_EQ(db().dailyGift.count(), 1);
}

TEST_F(DailyPrize, TheEightDaysGiveTheirPrizesAndTheSeriesThenGivesNothing) {
    using Check = std::function<bool(const Model_Financials&, const Model_Values&)>;
    // The rows build on each other, because the account is not reset between days: 1000 + 100 =
    // 1100, then 1250 on day 5 and 1420 on day 7. A row without a reason must leave no ledger
    // line.
    const struct {
        int day;
        Check given;
        std::optional<TypeOfCoinBlance> reason;
        bool moneyPush;
    } days[] = {
        {1, [](auto& m, auto&) { return m.coin == 1100; }, TypeOfCoinBlance::increseCoinByDaily,
         true},
        {2, [](auto&, auto& v) { return v.boughtSticker == std::vector<int>{12}; },
         TypeOfCoinBlance::addStickerByDaily, false},
        {3, [](auto& m, auto&) { return m.activeVip == 1; }, TypeOfCoinBlance::increseVipByDaily,
         true},
        {4, [](auto&, auto& v) { return v.boughtBanner == std::vector<int>{14}; },
         TypeOfCoinBlance::addAvatarByDaily, false},
        {5, [](auto& m, auto&) { return m.coin == 1250; }, TypeOfCoinBlance::increseCoinByDaily,
         true},
        {6,
         [](auto&, auto& v) {
             return v.boughtSticker == std::vector<int>{12, 16};
         },
         TypeOfCoinBlance::addStickerByDaily, false},
        {7, [](auto& m, auto&) { return m.coin == 1420; }, TypeOfCoinBlance::increseCoinByDaily,
         true},
        {8, [](auto&, auto& v) { return v.boughtBackCart == std::vector<int>{18}; },
         TypeOfCoinBlance::addBackCartByDaily, false},
        {9, [](auto& m, auto&) { return m.coin == 1420; }, std::nullopt, false},
        {10, [](auto& m, auto&) { return m.coin == 1420; }, std::nullopt, false},
    };
    Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        const std::size_t linesBefore = Ledger().size();
        const Replies replies = Claim();
        // Coin and VIP days bring one message; sticker, avatar and card back days are silent and
        // show only in the database.
        EXPECT_EQ(replies.size(), d.moneyPush ? 1u : 0u);
        if (d.moneyPush && !replies.empty()) {
            EXPECT_EQ(replies[0].code, 8);
            EXPECT_EQ(replies[0].handler, 2);
        }
        EXPECT_TRUE(d.given(*db().FindFinancialsWithId(kPlayer), *db().FindValueWithId(kPlayer)));
        // This has to stop the test on a mismatch, because back() below needs a line to exist.
        ASSERT_EQ(Ledger().size(), linesBefore + (d.reason ? 1 : 0));
        if (d.reason) {
            EXPECT_EQ(Ledger().back().type, *d.reason);
        }
        // The day and the due time move on even on days 9 and 10, which pay nothing.
        EXPECT_EQ(State().day, d.day + 1);
        EXPECT_EQ(State().activeTime, server.unixClock.nowSeconds() + kDay);
        // The extra second matters: a claim at exactly the due second is still refused.
        server.unixClock.advance(kDay + 1);
    }
}

TEST_F(DailyPrize, APrizeWaitsADayAndAMissedDayIsNotLost) {
    Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    Claim();
    EXPECT_EQ(Coin(), 1100);
    // Not due: at once, and at exactly the due second.
    EXPECT_EQ(Claim(), Replies{});
    server.unixClock.advance(kDay);
    EXPECT_EQ(Claim(), Replies{});
    EXPECT_EQ(State().day, 2);
    // Three days later the series goes on with day 2.
    server.unixClock.advance(3 * kDay);
    Claim();
    EXPECT_EQ(State().day, 3);
    EXPECT_EQ(db().FindValueWithId(kPlayer)->boughtSticker, std::vector<int>{12});
}

TEST_F(DailyPrize, ClaimsOfTwoConnectionsInOneFrameGiveOnePrize) {
    Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    auto second = Connect(kPlayer);
    client->send(protocol::code(NetMsg_Main::activeMyDailyPrize), kPlayer);
    second->send(protocol::code(NetMsg_Main::activeMyDailyPrize), kPlayer);
    // Both claims are queued before the server runs, so the second meets the record as the first
    // left it: day 2, due tomorrow.
    server.runFor(0.2);
    EXPECT_EQ(Coin(), 1100);
    EXPECT_EQ(State().day, 2);
    EXPECT_EQ(Ledger().size(), 1u);
}

TEST_F(DailyPrize, NothingWithoutAStateATableRowOrForAnotherAccount) {
    // No state yet: the claim does nothing and makes none.
    EXPECT_EQ(Claim(), Replies{});
    EXPECT_EQ(db().dailyGift.count(), 0);
    // A table without its row: no prize, and the series does not move.
    Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    // The state still names its drawn table, but that table's row is gone.
    db().dailyGiftType.deleteMany({});
    EXPECT_EQ(Claim(), Replies{});
    EXPECT_EQ(State().day, 1);
    EXPECT_EQ(Coin(), 1000);
    // Another account's id on this connection.
    Account("10000002");
    // The account exists, so the silence comes from the connection being bound to kPlayer.
    EXPECT_EQ(Ask(NetMsg_Main::getMyDailyPrize, "10000002"), Replies{});
    EXPECT_FALSE(db().findUseDailyWith_userID("10000002").has_value());
}

TEST_F(DailyPrize, AnAvatarAlreadyOwnedIsNotGivenAgain) {
    auto owned = *db().FindValueWithId(kPlayer);
    owned.boughtBanner = {14};
    db().values.saveById(owned);
    Ask(NetMsg_Main::getMyDailyPrize, kPlayer);
    auto state = State();
    // Day 4 gives avatar 14 in all four tables, so the drawn table does not matter. The due time
    // is left as created, already past, and the claim is accepted.
    state.day = 4;
    db().dailyGift.replaceOne(store::Filter().eq("userID", kPlayer), state);
    Claim();
    EXPECT_EQ(db().FindValueWithId(kPlayer)->boughtBanner, std::vector<int>{14});
    EXPECT_TRUE(Ledger().empty());
    // The day is used up although nothing was given and no ledger line was written.
    EXPECT_EQ(State().day, 5);
}

}  // namespace
