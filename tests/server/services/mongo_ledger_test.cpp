// The coin ledger and the balance it records.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "mongo_test_support.h"
#include "server/services/storage/hot_queries.h"
#include "tests/support/engine_driver.h"

namespace {

// Checks that the coin ledger and the stored balance tell the same story in normal use, on
// refusal, when a ledger write fails and when the process is killed. addCoinBlance writes only a
// line, UpdateCoinOfUser only the balance, and UpdateCoinWithLedger both in one transaction. The
// MongoLedger tests begin with 1200 coins on account 10000001. Wrapped stores throw or kill at a
// chosen write, and LedgerCrash lets a forked child die that way before the parent opens the
// database again.
class MongoLedger : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override {
        mongo = Start();
        AddMoney(*mongo, "10000001", 1200);
    }
    // Stores a money record alone, with no user account or profile values, which is as much as the
    // ledger calls tested with it need.
    static void AddMoney(Mongo& storage, const char* id, int coin) {
        Model_Financials money;
        money.id = id;
        money.coin = coin;
        money.dateVip = "0";
        storage.financials.insertOne(money);
    }
    // Reads the ledger anew on each call, and only for 10000001. Lines for another id show up in
    // userblance.count() but not here.
    std::vector<Model_UserBlanceCoin> Lines() const {
        return mongo->userblance.find(hot_queries::LedgerPage("10000001", 0, 100));
    }
    std::unique_ptr<Mongo> mongo;
};

// addCoinBlance works out the new value from the stored balance, 1200 + 500 = 1700, and leaves the
// balance itself to the caller. Called after the balance had been raised, it would record 1700 to
// 2200.
TEST_F(MongoLedger, ACoinsLineRecordsTheBalanceBeforeAndAfterWithoutChangingIt) {
    mongo->addCoinBlance("10000001", 1, 500, TypeOfCoinBlance::increseCoinBySupportCenter);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].oldValue, 1200);
    EXPECT_EQ(lines[0].newValue, 1700);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinBySupportCenter);
    EXPECT_EQ(lines[0].time, "1700000000");
    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, 1200);
}

// Days have no balance to compare with, so oldValue is 0 and newValue is the number of days, not
// an end date.
TEST_F(MongoLedger, ADaysLineRecordsOnlyTheAmount) {
    mongo->addCoinBlance("10000001", 2, 3, TypeOfCoinBlance::increseVipWheelFree);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].oldValue, 0);
    EXPECT_EQ(Lines()[0].newValue, 3);
}

// None of the three calls throws for an unknown id; the combined one reports it by returning
// false. The one money record counted at the end is the one from SetUp, so none was created on the
// way.
TEST_F(MongoLedger, NoMoneyRecordMeansNoLineAndNoChange) {
    mongo->addCoinBlance("10000009", 1, 5, TypeOfCoinBlance::unkNown);
    mongo->UpdateCoinOfUser("10000009", 5);
    EXPECT_FALSE(mongo->UpdateCoinWithLedger("10000009", 5, TypeOfCoinBlance::unkNown));
    EXPECT_EQ(mongo->userblance.count(), 0);
    EXPECT_EQ(mongo->financials.count(), 1);
}

// 1200 - 1500 is stored as -300. UpdateCoinOfUser only adds the signed amount, so a caller that
// wants a lower limit or a ledger line has to see to that itself.
TEST_F(MongoLedger, APlainBalanceChangeHasNoFloorAndNoLine) {
    mongo->UpdateCoinOfUser("10000001", -1500);
    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, -300);
    EXPECT_EQ(mongo->userblance.count(), 0);
}

// A negative amount is a deduction. The same result, 1200 - 200 = 1000, must stand in the line's
// newValue and in the balance.
TEST_F(MongoLedger, TheCombinedChangeWritesTheLineThenTheBalance) {
    EXPECT_TRUE(
        mongo->UpdateCoinWithLedger("10000001", -200, TypeOfCoinBlance::decreaseInComeGameParty));
    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, 1000);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].oldValue, 1200);
    EXPECT_EQ(Lines()[0].newValue, 1000);
    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->dateVip, "0");  // the rest is kept
}

TEST_F(MongoLedger, ABalanceThatWouldLeaveItsRangeIsRefusedWhole) {
    // On a balance of 1200, INT_MAX - 1199 would give INT_MAX + 1, the smallest amount that no
    // longer fits.
    for (const int amount : {INT_MAX, INT_MAX - 1199, INT_MIN}) {
        // INT_MIN added to a balance of 0 or more still fits in an int, so the balance has to be
        // negative first. The two refusals before left it at 1200, and 1200 - 1201 = -1. This call
        // writes no line, which keeps the ledger count at 0.
        if (amount == INT_MIN)
            mongo->UpdateCoinOfUser("10000001", -1201);  // -1: one below stays in range
        const int before = mongo->FindFinancialsWithId("10000001")->coin;
        EXPECT_FALSE(mongo->UpdateCoinWithLedger("10000001", amount, TypeOfCoinBlance::unkNown))
            << amount;
        EXPECT_EQ(mongo->userblance.count(), 0) << amount;
        EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, before) << amount;
    }
    // The last value of the range itself is still a change.
    EXPECT_TRUE(mongo->UpdateCoinWithLedger("10000001", INT_MIN + 1, TypeOfCoinBlance::unkNown));
    // -1 + (INT_MIN + 1) is INT_MIN, the lowest value the field can hold.
    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, INT_MIN);
}

// --- A sign-up's starting coins.

// A store whose ledger refuses every line, as a full disk would refuse that one write.
class RefusingLedgerStore : public store_test::ForwardingStore {
  public:
    using ForwardingStore::ForwardingStore;
    // Only the ledger write throws; the others go through. Whatever a sign-up stored before its
    // line therefore has to be rolled back for the test to pass.
    void insertOne(store::Collection c, const store::Document& d) override {
        if (c == store::Collection::UserBlance)
            throw store::StoreError("the ledger refuses the line");
        ForwardingStore::insertOne(c, d);
    }
};

TEST_F(MongoLedger, ASignUpWhoseLedgerLineFailsLeavesNoAccount) {
    // Closes the storage opened by SetUp before another one is opened on the same database.
    mongo.reset();
    // In a scene, for the engine's randomness that draws the new account's avatar.
    testing_support::FakeEngine fake;
    // The scene holds the component and add returns a reference to it, so db must not be used
    // after fake is gone.
    Mongo& db = fake.engine.activeScene().add<Mongo>(
        Settings(), std::make_unique<RefusingLedgerStore>(RawStore()), &clock);
    db.InitilizeDatabase();
    // SetUp has already stored a money record, so the counts are compared with their values before
    // the sign-up and not with 0.
    const std::int64_t accounts = db.userAccounts.count();
    const std::int64_t money = db.financials.count();
    // The error has to come out of the call, so that the caller learns that no account was made.
    EXPECT_THROW(db.CheckAndLoginAccount("device-0123456789abcdef", "newcomer",
                                         server::NetworkConnection{7}),
                 store::StoreError);
    EXPECT_FALSE(db.FindAccountWithName("newcomer"));
    EXPECT_EQ(db.userAccounts.count(), accounts);
    EXPECT_EQ(db.financials.count(), money);
    EXPECT_EQ(db.statistics.count(), 0);
    EXPECT_EQ(db.values.count(), 0);
}

TEST_F(MongoLedger, ABotAccountsStartingCoinsArriveWithTheirLedgerLine) {
    mongo.reset();
    testing_support::FakeEngine fake;
    Mongo& db = fake.engine.activeScene().add<Mongo>(Settings(), RawStore(), &clock);
    db.InitilizeDatabase();
    const std::string id = db.CreateUserDemo("0", "bot");
    // The amount is drawn, so the line is checked against the stored balance and not against a
    // fixed number. A new account has no earlier balance, hence an oldValue of 0.
    const int coin = db.FindFinancialsWithId(id)->coin;
    const auto lines = db.userblance.find(hot_queries::LedgerPage(id, 0, 100));
    ASSERT_GT(coin, 0);  // the seeded draw
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].oldValue, 0);
    EXPECT_EQ(lines[0].newValue, coin);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinBySignUp);
}

// --- A crash between the two writes.

// A store that kills its own process right after a chosen write, as a crash would.
class KillingStore : public store_test::ForwardingStore {
  public:
    // The two sides of the commit: the first dies with the transaction still open, the second once
    // runInTransaction has finished its work.
    enum class When { AfterLedgerLine, AfterTransaction };
    KillingStore(std::unique_ptr<store::DocumentStore> inner, When when)
        : ForwardingStore(std::move(inner)), when_(when) {}
    void insertOne(store::Collection c, const store::Document& d) override {
        // Passed on first, so that the process dies with the line already handed to the store and
        // the balance still unwritten.
        ForwardingStore::insertOne(c, d);
        if (c != store::Collection::UserBlance)
            return;
        ledgerLineWritten_ = true;
        // SIGKILL cannot be caught, so no destructor or rollback code runs in the process. What
        // survives is what the database file alone guarantees.
        if (when_ == When::AfterLedgerLine)
            raise(SIGKILL);
    }
    void runInTransaction(const std::function<void()>& work) override {
        ForwardingStore::runInTransaction(work);
        // The flag ties the kill to a transaction that wrote a ledger line. Without it, one run
        // earlier, while the database is being initialised, could end the child before the change
        // under test.
        if (when_ == When::AfterTransaction && ledgerLineWritten_)
            raise(SIGKILL);
    }

  private:
    When when_;
    bool ledgerLineWritten_ = false;
};

class LedgerCrash : public ::testing::TestWithParam<KillingStore::When>,
                    protected store_test::MongoFixture {
  protected:
    // Runs one combined change in a child process that dies at the chosen point.
    void ChangeInADyingChild() {
        // The kill ends a whole process, so it must hit a child; the test process has to live on
        // and look at the database.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child opens a connection of its own on the database file, wrapped so that it
            // dies at the point the test parameter names.
            auto killing = std::make_unique<KillingStore>(store::SqliteStore::open(DatabaseFile()),
                                                          GetParam());
            Mongo storage(Settings(), std::move(killing), &clock);
            storage.InitilizeDatabase();
            storage.UpdateCoinWithLedger("10000001", 300, TypeOfCoinBlance::increseCoinByGiftCode);
            // _exit skips destructors and exit handlers and keeps a surviving child from running
            // on into the remaining tests. The parent would then see a normal exit and fail at
            // WIFSIGNALED.
            _exit(0);  // not reached when the kill works
        }
        int status = 0;
        // Waits for the child's death, so that the database is not opened again while the child is
        // still writing to it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed";
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }
};

// Killed between the writes, the open transaction is lost whole: 1200 coins and no line. Killed
// after the commit, both are there: 1500 coins and a line from 1200 to 1500. A balance of 1200
// with a line, or 1500 without one, would mean the writes are not bound together.
TEST_P(LedgerCrash, LosesNeitherTheLineNorTheBalance) {
    {
        auto setup = Start();
        Model_Financials money;
        money.id = "10000001";
        money.coin = 1200;
        setup->financials.insertOne(money);
    }  // closed before the fork: a connection must not cross it
    ChangeInADyingChild();

    // Opening the file again lets SQLite discard an unfinished transaction, so the reads below see
    // what a restarted server would see.
    auto reopened = Start();
    const int coin = reopened->FindFinancialsWithId("10000001")->coin;
    const auto lines = reopened->userblance.find();
    if (GetParam() == KillingStore::When::AfterLedgerLine) {
        EXPECT_EQ(coin, 1200);
        EXPECT_TRUE(lines.empty());
    } else {
        EXPECT_EQ(coin, 1500);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].oldValue, 1200);
        EXPECT_EQ(lines[0].newValue, 1500);
    }
}

INSTANTIATE_TEST_SUITE_P(KilledAt, LedgerCrash,
                         ::testing::Values(KillingStore::When::AfterLedgerLine,
                                           KillingStore::When::AfterTransaction),
                         [](const auto& param_info) {
                             // Gives the two cases readable test names, made only of letters
                             // because gtest accepts no spaces or dashes there; the default would
                             // be a bare index.
                             return param_info.param == KillingStore::When::AfterLedgerLine
                                        ? std::string("BetweenTheTwoWrites")
                                        : std::string("AfterTheCommit");
                         });

}  // namespace
