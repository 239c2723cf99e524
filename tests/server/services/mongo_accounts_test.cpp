// The account finders and the online marks.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "mongo_test_support.h"

namespace {

// Covers looking up accounts and their side records, and the internalId mark that ties an account
// to its connection, with -1 for offline. Tests insert records straight into the collections
// through the two builders here, then call the finders or the disconnect methods and read the
// result back. Records keep the order of insertion, which decides the match when several fit.
Model_UserAccount Account(const char* id, const char* phone, int internalId,
                          const char* name = nullptr) {
    Model_UserAccount account;
    account.id = id;
    // A null phone leaves the field unset, which is not the same as an empty phone; the test with
    // the empty number depends on it.
    if (phone != nullptr)
        account.phoneNumber = phone;
    if (name != nullptr)
        account.userName = name;
    account.internalId = internalId;
    return account;
}

Model_Values Values(const char* id, int isCpu, int inGame) {
    Model_Values values;
    values.id = id;
    values.isCpu = isCpu;
    values.inGame = inGame;
    return values;
}

class MongoAccounts : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    std::unique_ptr<Mongo> mongo;
};

// Two accounts share phone and connection 7 to show that the earlier insert wins, and two names
// differ only in case.
TEST_F(MongoAccounts, FindersMatchOneFieldExactlyAndTakeTheFirst) {
    mongo->userAccounts.insertOne(Account("10000001", "09120000001", -1, "Sara"));
    mongo->userAccounts.insertOne(Account("10000002", "09120000002", 7, "sara"));
    mongo->userAccounts.insertOne(Account("10000003", "09120000002", 7, "Sara"));

    EXPECT_EQ(mongo->FindAccountWithId("10000002")->phoneNumber, "09120000002");
    // This is the beginning of all three ids, so a prefix match would wrongly find one.
    EXPECT_FALSE(mongo->FindAccountWithId("1000000"));
    EXPECT_EQ(mongo->FindAccountWithName("Sara")->id, "10000001");
    EXPECT_EQ(mongo->FindAccountWithName("sara")->id, "10000002");
    EXPECT_EQ(mongo->FindAccountWithPhone("09120000002")->id, "10000002");  // the first of two
    EXPECT_EQ(mongo->findUserWith_internalId(7)->id, "10000002");
    EXPECT_FALSE(mongo->findUserWith_internalId(8));
}

TEST_F(MongoAccounts, PhoneFindersAcceptPersianDigits) {
    mongo->userAccounts.insertOne(Account("10000001", "09123456789", -1));
    EXPECT_EQ(mongo->FindAccountWithPhone("۰۹۱۲۳۴۵۶۷۸۹")->id, "10000001");
    // Persian and ASCII digits may be mixed in one number; each is converted by itself.
    EXPECT_EQ(mongo->GetLoginDataWithPhoneNumber("۰9۱23456789")->id, "10000001");
    EXPECT_FALSE(mongo->FindAccountWithPhone("٠٩١٢٣٤٥٦٧٨٩"));  // Arabic-Indic stay as typed
}

TEST_F(MongoAccounts, AccountsWithoutAPhoneAreNotFoundByAnEmptyOne) {
    mongo->userAccounts.insertOne(Account("10000001", nullptr, -1, "bot"));
    EXPECT_FALSE(mongo->FindAccountWithPhone(""));
}

TEST_F(MongoAccounts, TheOtherRecordsAreFoundByTheirId) {
    Model_Financials money;
    money.id = "10000001";
    money.coin = 1200;
    mongo->financials.insertOne(money);
    Model_Statistics statistics;
    statistics.id = "10000001";
    statistics.wins = 3;
    mongo->statistics.insertOne(statistics);
    mongo->values.insertOne(Values("10000001", 1, 0));

    EXPECT_EQ(mongo->FindFinancialsWithId("10000001")->coin, 1200);
    EXPECT_EQ(mongo->FindStatisticsWithId("10000001")->wins, 3);
    EXPECT_EQ(mongo->FindValueWithId("10000001")->isCpu, 1);
    // Nothing was inserted for this id, so the finder comes back empty instead of with a record of
    // zeros.
    EXPECT_FALSE(mongo->FindFinancialsWithId("10000002"));
}

// Three outcomes: the stored connection, the stored -1 of an account that is offline, and 0 when
// there is no account to read.
TEST_F(MongoAccounts, ConnectionOfAUserIsZeroWithoutAnAccount) {
    mongo->userAccounts.insertOne(Account("10000001", nullptr, 12));
    mongo->userAccounts.insertOne(Account("10000002", nullptr, -1));
    EXPECT_EQ(mongo->FindNCWithUserID("10000001"), 12);
    EXPECT_EQ(mongo->FindNCWithUserID("10000002"), -1);
    EXPECT_EQ(mongo->FindNCWithUserID("99999999"), 0);
}

// The record passed in says 10000001 on connection 5, while the store has that account on 4. The
// lookup uses the 5, so 10000002 goes offline and 10000001 keeps its connection.
TEST_F(MongoAccounts, DisconnectUserGoesByTheConnectionNotTheUserId) {
    mongo->userAccounts.insertOne(Account("10000001", nullptr, 4));
    mongo->userAccounts.insertOne(Account("10000002", nullptr, 5));
    // A stale copy: the connection 5 now belongs to the second account.
    mongo->DisconnectUser(Account("10000001", nullptr, 5));
    EXPECT_EQ(mongo->FindAccountWithId("10000001")->internalId, 4);
    EXPECT_EQ(mongo->FindAccountWithId("10000002")->internalId, -1);
    mongo->DisconnectUser(Account("10000003", nullptr, 99));  // nobody: nothing happens
    // A record that matches nobody is not added to the store.
    EXPECT_EQ(mongo->userAccounts.count(), 2);
}

// One account sits on connection 0, which is a live connection like any other and must end at -1
// too.
TEST_F(MongoAccounts, ShutdownMarksEveryoneOfflineAndFreesEveryRecord) {
    mongo->userAccounts.insertOne(Account("10000002", nullptr, 3));
    mongo->userAccounts.insertOne(Account("10000001", nullptr, 0));
    mongo->values.insertOne(Values("10000002", 1, 1));
    mongo->values.insertOne(Values("10000001", 0, 1));
    // Must exist before the call, or the line it logs would be missed.
    engine::LogCapture log;
    mongo->DisconnectNCUsers();
    EXPECT_TRUE(log.contains("DisconnectNCUsers"));
    // The ids were inserted out of numeric order, so finding 10000002 still first shows that the
    // save did not move it.
    const auto accounts = mongo->userAccounts.find();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].id, "10000002");  // saved in place
    for (const auto& account : accounts)
        EXPECT_EQ(account.internalId, -1);
    for (const auto& values : mongo->values.find())
        EXPECT_EQ(values.inGame, 0);
}

}  // namespace
