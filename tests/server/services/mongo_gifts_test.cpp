// Gifts of coins and VIP days, the VIP period, its end on request and the free-wheel date.
#include <gtest/gtest.h>

#include <climits>

#include "coin_accounts_support.h"
#include "mongo_test_support.h"
#include "server/services/storage/hot_queries.h"

namespace {

using coin_test::AccountSeed;
using coin_test::InsertAccount;
using coin_test::LedgerOf;

// Runs coin gifts, VIP grants, the end of VIP and the wheel date against a storage whose clock
// stands at T. A test inserts an account, calls one update and reads the money record and the
// ledger back, so that each can be checked against the other. Expected dates are plain sums on T,
// which holds because no test here moves the clock. The records alone cannot show which write came
// first, so one test wraps the store to see the order.
constexpr std::int64_t T = 1'700'000'000;  // the fixture's Unix clock
// In seconds, like T, so a gift of 3 days moves an end by 259,200.
constexpr std::int64_t kDay = 86400;

// Notes the stored balance at the moment each ledger line is inserted.
class BalanceAtLedgerWrite : public store_test::ForwardingStore {
  public:
    using ForwardingStore::ForwardingStore;
    // Reads the money record before passing the line on. If the balance were written first, a gift
    // of 500 on 1200 would be noted as 1700 and not as 1200.
    void insertOne(store::Collection c, const store::Document& d) override {
        if (c == store::Collection::UserBlance) {
            // The id is fixed: the balance noted is that of 10000001, whichever account the line
            // belongs to.
            const auto money =
                findOne(store::Collection::Financials, hot_queries::ById("10000001"));
            // One entry is added per ledger line, so the length of the vector also counts the
            // lines. INT_MIN stands for a missing money record.
            balances.push_back(money ? money->get<Model_Financials>().coin : INT_MIN);
        }
        ForwardingStore::insertOne(c, d);
    }
    std::vector<int> balances;
};

class MongoGifts : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    // The lookup is dereferenced unchecked, so the id must have a money record. The result is a
    // copy and has to be fetched again after an update.
    Model_Financials Money(const std::string& id = "10000001") {
        return *mongo->FindFinancialsWithId(id);
    }
    std::unique_ptr<Mongo> mongo;
};

TEST_F(MongoGifts, ACoinGiftWritesItsLineBeforeTheBalanceChanges) {
    mongo.reset();  // reopened on a store that watches the order of the writes
    auto watching = std::make_unique<BalanceAtLedgerWrite>(RawStore());
    // Taken before the move below, which leaves the pointer empty. The store then belongs to db,
    // so this reference must not be used once db is gone.
    BalanceAtLedgerWrite& watch = *watching;
    Mongo db(Settings(), std::move(watching), &clock);
    // This storage is built by hand and not by Start, so it has to be initialised before the first
    // account goes in.
    db.InitilizeDatabase();
    InsertAccount(db, "10000001", 1200);

    EXPECT_TRUE(db.UpdateUserGiftNoResponse("10000001", 1, 500,
                                            TypeOfCoinBlance::increseCoinBySupportCenter));

    EXPECT_EQ(watch.balances, std::vector<int>{1200});  // the line came while 1200 was stored
    const auto lines = LedgerOf(db, "10000001");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].oldValue, 1200);
    EXPECT_EQ(lines[0].newValue, 1700);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinBySupportCenter);
    EXPECT_EQ(lines[0].time, std::to_string(T));
    EXPECT_EQ(db.FindFinancialsWithId("10000001")->coin, 1700);
}

// The days are added to whichever is later, T or the stored end. A stored T + 1000 gives T + 1000
// + 259,200, while T - 500, a missing date or text that is no number counts from T.
TEST_F(MongoGifts, VipDaysExtendFromTheLaterOfNowAndTheStoredEnd) {
    const struct {
        const char* name;
        std::optional<std::string> dateVip;
        std::int64_t expectedEnd;
    } cases[] = {
        {"zero", std::string("0"), T + 3 * kDay},
        {"absent", std::nullopt, T + 3 * kDay},
        {"null text", std::string("null"), T + 3 * kDay},
        {"not a number", std::string("soon"), T + 3 * kDay},
        {"in the past", std::to_string(T - 500), T + 3 * kDay},
        {"exactly now", std::to_string(T), T + 3 * kDay},
        {"in the future", std::to_string(T + 1000), T + 1000 + 3 * kDay},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new account for each case, from 20000001 up, so that its ledger holds exactly one
        // line.
        const std::string id = std::to_string(20000000 + ++n);
        InsertAccount(*mongo, {.id = id, .coin = 50, .dateVip = c.dateVip});
        EXPECT_TRUE(
            mongo->UpdateUserGiftNoResponse(id, 2, 3, TypeOfCoinBlance::increseVipWheelFree));
        const Model_Financials money = Money(id);
        EXPECT_EQ(money.dateVip, std::to_string(c.expectedEnd)) << c.name;
        // The grant has to leave the flag set as well as the date, because IsVipActive asks for
        // both.
        EXPECT_EQ(money.activeVip, 1) << c.name;
        EXPECT_EQ(money.coin, 50) << c.name;
        const auto lines = LedgerOf(*mongo, id);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].oldValue, 0) << c.name;  // a days line
        EXPECT_EQ(lines[0].newValue, 3) << c.name;
    }
}

// The second grant finds an end of T + 3 days, which lies ahead of the clock, and puts 2 days on
// top of it. Counting from now again would give T + 2 days and lose the first gift.
TEST_F(MongoGifts, ASecondGrantAtTheSameTimeAddsToTheFirst) {
    InsertAccount(*mongo, "10000001", 0);
    mongo->UpdateUserGiftNoResponse("10000001", 2, 3, TypeOfCoinBlance::increseVipByDaily);
    mongo->UpdateUserGiftNoResponse("10000001", 2, 2, TypeOfCoinBlance::increseVipByDaily);
    EXPECT_EQ(Money().dateVip, std::to_string(T + 5 * kDay));
}

// Type 3 leaves the same traces as type 2: coins untouched, the end moved, a line from 0 to the
// number of days. The reason is stored as given, even unkNown.
TEST_F(MongoGifts, GiftTypeThreeIsADaysGiftWithTheCallersReason) {
    InsertAccount(*mongo, "10000001", 1200);
    EXPECT_TRUE(mongo->UpdateUserGiftNoResponse("10000001", 3, 4, TypeOfCoinBlance::unkNown));
    EXPECT_EQ(Money().coin, 1200);
    EXPECT_EQ(Money().dateVip, std::to_string(T + 4 * kDay));
    const auto lines = LedgerOf(*mongo, "10000001");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].oldValue, 0);
    EXPECT_EQ(lines[0].newValue, 4);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::unkNown);
}

TEST_F(MongoGifts, AGiftThatCannotBeRecordedChangesNothing) {
    InsertAccount(*mongo, {.id = "10000001", .coin = INT_MAX - 10});
    InsertAccount(*mongo,
                  {.id = "10000002", .coin = 5, .dateVip = "9223372036854775000", .activeVip = 1});
    // Both limits are passed narrowly. INT_MAX - 10 plus 11 is one too many for an int, and the
    // stored VIP end has only 807 seconds left below the 64-bit maximum, while 30 days need
    // 2,592,000.
    const struct {
        const char* name;
        const char* id;
        int giftType;
        int value;
    } cases[] = {
        {"no money record", "10000009", 1, 500},
        {"no money record, days", "10000009", 2, 3},
        {"balance beyond the field", "10000001", 1, 11},
        {"VIP end beyond 64 bits", "10000002", 2, 30},
    };
    for (const auto& c : cases) {
        // Empty for the unknown id, in which case the comparison below is skipped and Money never
        // meets a missing record.
        const auto before = mongo->FindFinancialsWithId(c.id);
        EXPECT_FALSE(mongo->UpdateUserGiftNoResponse(c.id, c.giftType, c.value,
                                                     TypeOfCoinBlance::increseCoinBySupportCenter))
            << c.name;
        EXPECT_EQ(mongo->userblance.count(), 0) << c.name;
        if (before) {
            EXPECT_EQ(Money(c.id).coin, before->coin) << c.name;
            EXPECT_EQ(Money(c.id).dateVip, before->dateVip) << c.name;
        }
    }
    // The last coin that fits is still granted.
    EXPECT_TRUE(mongo->UpdateUserGiftNoResponse("10000001", 1, 10, TypeOfCoinBlance::unkNown));
    // INT_MAX - 10 plus 10 is the limit itself, so a range check may refuse only what lies beyond
    // it.
    EXPECT_EQ(Money().coin, INT_MAX);
}

// VIP needs the flag and an end strictly later than now. An end equal to T has already run out,
// and a flag of 0 wins over an end 100 seconds ahead.
TEST_F(MongoGifts, VipRunsOnlyWhileItsEndLiesInTheFuture) {
    const struct {
        int activeVip;
        std::optional<std::string> dateVip;
        bool active;
    } cases[] = {
        {1, std::to_string(T + 1), true},
        {1, std::to_string(T), false},
        {1, std::to_string(T - 1), false},
        {1, std::string("0"), false},
        {1, std::nullopt, false},
        {1, std::string("null"), false},
        {0, std::to_string(T + 100), false},
    };
    for (const auto& c : cases) {
        // IsVipActive is static and gets the record and the time as arguments, so nothing has to
        // be stored for these cases.
        Model_Financials money;
        money.activeVip = c.activeVip;
        money.dateVip = c.dateVip;
        EXPECT_EQ(Mongo::IsVipActive(money, T), c.active)
            << c.activeVip << " " << c.dateVip.value_or("<absent>");
    }
}

// The nine days left are dropped, not saved up. With the date back at "0", a later VIP gift counts
// from the clock again.
TEST_F(MongoGifts, EndingVipClearsEvenAFutureEnd) {
    InsertAccount(
        *mongo,
        {.id = "10000001", .coin = 7, .dateVip = std::to_string(T + 9 * kDay), .activeVip = 1});
    mongo->ChangeExpiretVip("10000001");
    EXPECT_EQ(Money().activeVip, 0);
    EXPECT_EQ(Money().dateVip, "0");
    EXPECT_EQ(Money().coin, 7);
    mongo->ChangeExpiretVip("10000009");  // no record: nothing to do, nothing thrown
    EXPECT_EQ(mongo->financials.count(), 1);
}

// The new date is the clock plus 21,600 seconds (6 times 3600). A stored T + 99999 is pulled back
// to that, unlike a VIP end, where the later date wins.
TEST_F(MongoGifts, TheFreeWheelComesBackSixHoursFromNowWhateverWasStored) {
    const std::optional<std::string> stored[] = {"0", std::to_string(T + 99999), std::nullopt};
    int n = 0;
    for (const auto& before : stored) {
        const std::string id = std::to_string(30000000 + ++n);
        InsertAccount(*mongo, {.id = id, .coin = 1, .dateWheel = before});
        mongo->UpdateWheelDate(id);
        EXPECT_EQ(Money(id).dateWheel, std::to_string(T + 21600)) << before.value_or("<absent>");
    }
}

}  // namespace
