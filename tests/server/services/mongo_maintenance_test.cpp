// The maintenance passes over stored phones.
#include <gtest/gtest.h>

#include "mongo_test_support.h"

namespace {

// Runs the passes that convert or compare stored phones over accounts put in by Add. updateNumber
// uses an account's kda as its mark: it turns the digits into ASCII and sets kda to 1, so a second
// run skips the account, and updateKda sets the mark back to 0.
class MongoMaintenance : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    // A null phone leaves the field absent, which is a different case from an empty text.
    void Add(const char* id, const char* phone, int kda, int isCpu = 0) {
        Model_UserAccount account;
        account.id = id;
        if (phone != nullptr)
            account.phoneNumber = phone;
        account.kda = kda;
        mongo->userAccounts.insertOne(account);
        Model_Values values;
        values.id = id;
        values.isCpu = isCpu;
        mongo->values.insertOne(values);
    }
    std::unique_ptr<Mongo> mongo;
};

TEST_F(MongoMaintenance, UpdateNumberConvertsEveryStoredPhoneOnce) {
    Add("10000001", "۰۹۱۲۱۱۱۱۱۱۱", 0);
    Add("10000002", "", 0);             // empty: left alone
    Add("10000003", nullptr, 0);        // absent: left alone
    Add("10000004", "۰۹۱۲۴۴۴۴۴۴۴", 1);  // marked converted: left alone
    // Already ASCII, so the text stays as it is, but the account is marked all the same.
    Add("10000005", "09125555555", 0);
    mongo->updateNumber();
    EXPECT_EQ(mongo->FindAccountWithId("10000001")->phoneNumber, "09121111111");
    EXPECT_EQ(mongo->FindAccountWithId("10000001")->kda, 1);
    EXPECT_EQ(mongo->FindAccountWithId("10000002")->kda, 0);
    EXPECT_EQ(mongo->FindAccountWithId("10000003")->kda, 0);
    EXPECT_EQ(mongo->FindAccountWithId("10000004")->phoneNumber, "۰۹۱۲۴۴۴۴۴۴۴");
    EXPECT_EQ(mongo->FindAccountWithId("10000005")->kda, 1);

    mongo->updateKda();
    for (const auto& account : mongo->userAccounts.find())
        EXPECT_EQ(account.kda, 0) << *account.id;
    EXPECT_EQ(mongo->userAccounts.find()[0].id, "10000001");  // store order kept
}

TEST_F(MongoMaintenance, DuplicatePhonesAreCountedAndNothingIsWritten) {
    Add("10000001", "0912", 0);
    Add("10000002", "0912", 0);
    Add("10000003", "0913", 0);
    Add("10000004", "0913", 0, 1);  // a bot's own record is not looked at
    // Accounts are counted, not numbers: both holders of 0912, and 10000003, since the bot's
    // account still counts as another holder of 0913.
    EXPECT_EQ(mongo->findDuplicateUserAcc(), 3);
    EXPECT_EQ(mongo->userAccounts.count(), 4);
}

}  // namespace
