// A randomized run of purchases, gifts and charges on many accounts: whatever
// happens, every account's ledger accounts for its balance.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

#include "coin_accounts_support.h"
#include "mongo_test_support.h"

namespace {

using coin_test::InsertAccount;
using coin_test::LedgerOf;

constexpr int kAccounts = 24;
constexpr int kSteps = 900;
constexpr TypeOfCoinBlance kDaysReason = TypeOfCoinBlance::increseVipWheelFree;

class CoinLedgerProperty : public ::testing::Test, protected store_test::MongoFixture {};

TEST_F(CoinLedgerProperty, StartingCoinsPlusTheLedgerDeltasEqualTheBalance) {
    auto mongo = Start();
    std::mt19937 random(20240517);  // fixed: a failure replays exactly
    auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    std::map<std::string, int> start;
    for (int i = 0; i < kAccounts; ++i) {
        const std::string id = std::to_string(40000000 + i);
        // A few accounts sit near the ends of the field so that refusals happen too.
        const int coin = i % 8 == 0 ? INT_MAX - draw(0, 2000) : draw(0, 3000);
        InsertAccount(*mongo, id, coin);
        start[id] = coin;
    }

    int bought = 0, refused = 0;
    for (int step = 0; step < kSteps; ++step) {
        const std::string id = std::to_string(40000000 + draw(0, kAccounts - 1));
        switch (draw(0, 3)) {
            case 0: {
                const int kinds[] = {4, 5, 7};
                const auto outcome =
                    mongo->BuyItemWithCoins(id, draw(1, 12), kinds[draw(0, 2)], draw(0, 900));
                bought += outcome == Mongo::PurchaseOutcome::Bought;
                break;
            }
            case 1: {
                const int value = draw(0, 9) == 0 ? INT_MAX / 2 : draw(1, 1500);
                refused += !mongo->UpdateUserGiftNoResponse(
                    id, 1, value, TypeOfCoinBlance::increseCoinBySupportCenter);
                break;
            }
            case 2:
                mongo->UpdateUserGiftNoResponse(id, 2, draw(1, 30), kDaysReason);
                break;
            default:
                refused += !mongo->UpdateCoinWithLedger(id, -draw(0, 700),
                                                        TypeOfCoinBlance::decreaseInComeGameParty);
                break;
        }
    }
    ASSERT_GT(bought, 0);
    ASSERT_GT(refused, 0);

    for (const auto& [id, coins] : start) {
        std::int64_t expected = coins;
        int previous = coins;
        for (const Model_UserBlanceCoin& line : LedgerOf(*mongo, id)) {
            if (line.type == kDaysReason)
                continue;
            // Each coins line starts where the one before it (or the start) ended.
            EXPECT_EQ(line.oldValue, previous) << id;
            previous = line.newValue;
            expected += std::int64_t{line.newValue} - line.oldValue;
        }
        EXPECT_EQ(mongo->FindFinancialsWithId(id)->coin, expected) << id;
    }
}

}  // namespace
