// Coin purchases in storage: the balance check, ownership, the ledger line and the
// owned-items lists, all in one transaction.
#include <gtest/gtest.h>

#include "coin_accounts_support.h"
#include "mongo_test_support.h"

namespace {

using coin_test::InsertAccount;
using coin_test::LedgerOf;
using Outcome = Mongo::PurchaseOutcome;

// Buys shop items with coins and checks that the balance, the ledger line and the owned list
// change together or not at all. BuyItemWithCoins reports how it went as an outcome, and its
// refusals are followed by a look at all that should have stayed the same. AddBoughtItemToUser,
// tested last, adds an item and may write a line, but leaves the balance to its caller.
class MongoShop : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    int Coin() { return mongo->FindFinancialsWithId("10000001")->coin; }
    // Dereferenced unchecked, so 10000001 needs its values record, which InsertAccount provides in
    // these tests.
    Model_Values Owned() { return *mongo->FindValueWithId("10000001"); }
    std::unique_ptr<Mongo> mongo;
};

TEST_F(MongoShop, EachCoinKindFillsItsListAndWritesItsReason) {
    const struct {
        int kind;
        // A pointer to member lets one loop look at a different list of the record for each kind.
        std::vector<int> Model_Values::*list;
        TypeOfCoinBlance reason;
    } cases[] = {
        {4, &Model_Values::boughtEnvironment,
         TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopEn},
        {5, &Model_Values::boughtBackCart,
         TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopBackCart},
        {7, &Model_Values::boughtSticker,
         TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopSticker},
    };
    InsertAccount(*mongo, "10000001", 1000);
    int balance = 1000;
    for (const auto& c : cases) {
        // Item 12 is bought under each kind and never counts as already owned, so ownership is
        // kept per list and not per item number.
        EXPECT_EQ(mongo->BuyItemWithCoins("10000001", 12, c.kind, 300), Outcome::Bought) << c.kind;
        EXPECT_EQ(Owned().*c.list, std::vector<int>{12}) << c.kind;
        const auto lines = LedgerOf(*mongo, "10000001");
        ASSERT_FALSE(lines.empty());
        // The balance runs 1000, 700, 400, 100, so the last line must be the purchase just made
        // and start where the one before ended.
        EXPECT_EQ(lines.back().oldValue, balance) << c.kind;
        EXPECT_EQ(lines.back().newValue, balance - 300) << c.kind;
        EXPECT_EQ(lines.back().type, c.reason) << c.kind;
        balance -= 300;
        EXPECT_EQ(Coin(), balance) << c.kind;
    }
}

TEST_F(MongoShop, ABalanceEqualToThePriceIsEnoughAndOneCoinLessIsNot) {
    InsertAccount(*mongo, "10000001", 499);
    EXPECT_EQ(mongo->BuyItemWithCoins("10000001", 3, 5, 500), Outcome::NotEnoughCoins);
    EXPECT_EQ(Coin(), 499);
    EXPECT_TRUE(Owned().boughtBackCart.empty());
    EXPECT_TRUE(LedgerOf(*mongo, "10000001").empty());

    // Adds the missing coin without a ledger line. 499 + 1 meets the price exactly, and the
    // purchase leaves 0.
    mongo->UpdateCoinOfUser("10000001", 1);
    EXPECT_EQ(mongo->BuyItemWithCoins("10000001", 3, 5, 500), Outcome::Bought);
    EXPECT_EQ(Coin(), 0);
}

// The repeat has an outcome of its own, apart from a failure, and takes nothing: 1000 - 100 = 900,
// with one line and one entry in the list.
TEST_F(MongoShop, AnItemBoughtTwiceIsChargedOnce) {
    InsertAccount(*mongo, "10000001", 1000);
    EXPECT_EQ(mongo->BuyItemWithCoins("10000001", 3, 7, 100), Outcome::Bought);
    EXPECT_EQ(mongo->BuyItemWithCoins("10000001", 3, 7, 100), Outcome::AlreadyOwned);
    EXPECT_EQ(Coin(), 900);
    EXPECT_EQ(Owned().boughtSticker, std::vector<int>{3});
    EXPECT_EQ(LedgerOf(*mongo, "10000001").size(), 1u);
}

TEST_F(MongoShop, APurchaseThatCannotBeMadeWritesNothing) {
    InsertAccount(*mongo, "10000001", 1000);
    // Only a money record is stored for this id. Without a values record there is no list to put
    // the item in, so its coins must stay.
    Model_Financials moneyOnly;
    moneyOnly.id = "10000002";
    moneyOnly.coin = 1000;
    mongo->financials.insertOne(moneyOnly);
    // A negative price must be refused because subtracting it would pay the buyer: 1000 - (-50) =
    // 1050. Kinds 6 and 8 are refused here although AddBoughtItemToUser accepts them.
    const struct {
        const char* name;
        const char* id;
        int kind;
        int price;
    } cases[] = {
        {"no records", "10000009", 5, 10},      {"no profile values", "10000002", 5, 10},
        {"negative price", "10000001", 5, -50}, {"card face model", "10000001", 6, 10},
        {"avatar", "10000001", 8, 10},          {"coin pack", "10000001", 1, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mongo->BuyItemWithCoins(c.id, 1, c.kind, c.price), Outcome::NotDone) << c.name;
    EXPECT_EQ(mongo->userblance.count(), 0);
    EXPECT_EQ(Coin(), 1000);
    EXPECT_EQ(mongo->FindFinancialsWithId("10000002")->coin, 1000);
}

TEST_F(MongoShop, AddingItemsByKindText) {
    InsertAccount(*mongo, "10000001", 800);
    mongo->AddBoughtItemToUser("10000001", 9, "8", -100);  // an avatar: once, no line
    mongo->AddBoughtItemToUser("10000001", 9, "8", -100);
    mongo->AddBoughtItemToUser("10000001", 4, "6", -100);  // a card face model: reason 19
    mongo->AddBoughtItemToUser("10000001", 5, "9", -100);  // no such kind
    // The kind is compared as exact text, so a leading space makes it unknown and nothing is
    // added.
    mongo->AddBoughtItemToUser("10000001", 5, " 6", -100);
    EXPECT_EQ(Owned().boughtBanner, std::vector<int>{9});
    EXPECT_EQ(Owned().boughtModelCart, std::vector<int>{4});
    const auto lines = LedgerOf(*mongo, "10000001");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopModelCart);
    EXPECT_EQ(lines[0].oldValue, 800);
    // The amount is signed: 800 + (-100) = 700.
    EXPECT_EQ(lines[0].newValue, 700);
    EXPECT_EQ(Coin(), 800);  // the line records the charge; the caller makes it
}

}  // namespace
