// The console's storage queries: ledger pages, name reports and renames, forbidden
// names, and the shop edits that must change exactly what they name.
#include <gtest/gtest.h>

#include "coin_accounts_support.h"
#include "mongo_test_support.h"
#include "tests/support/test_shop.h"

namespace {

using testing_support::ShopItem;

// Calls the storage methods behind the admin console directly and compares the text rows they
// return and the records they leave. Accounts, name reports and ledger lines are put in by the
// small helpers, shop items by ShopItem, and packs and offers by replacing the server information
// record. Rows are comma-separated fields with "|" between or after them, so the expected strings
// also pin the field order that the console receives.
class MongoAdmin : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    void Account(const std::string& id, const std::string& name, const std::string& phone) {
        testing_support::TestAccount a;
        a.id = id;
        a.userName = name;
        a.phoneNumber = phone;
        testing_support::InsertAccount(*mongo, a);
    }
    // The userName field of a report holds the id of the reported player, not the name shown in
    // the game.
    void Report(const std::string& userId) {
        Model_UserNameAlert report;
        report.userName = userId;
        mongo->userNameAlert.insertOne(report);
    }
    // The balances follow from the time, so each line can be told apart: time 1700000003 gives an
    // old value of 3 and a new value of 4.
    void LedgerLine(const std::string& userId, int type, int time) {
        Model_UserBlanceCoin line;
        line.userID = userId;
        line.type = static_cast<TypeOfCoinBlance>(type);
        line.time = std::to_string(time);
        line.oldValue = time - 1'700'000'000;
        line.newValue = line.oldValue + 1;
        mongo->userblance.insertOne(line);
    }
    std::int64_t ForbiddenCount(const std::string& name) {
        return mongo->forbiddenName.count(store::Filter().eq("name", name));
    }
    std::unique_ptr<Mongo> mongo;
};

TEST_F(MongoAdmin, LedgerPagesAreEightLinesNewestFirst) {
    Account("10000001", "ali", "09120000001");
    for (int i = 1; i <= 10; ++i)
        LedgerLine("10000001", 7, 1'700'000'000 + i);
    LedgerLine("10000002", 7, 1'700'000'100);  // another user's line never shows

    std::string firstPage;
    for (int i = 10; i >= 3; --i)
        firstPage += "7," + std::to_string(1'700'000'000 + i) + "," + std::to_string(i) + "," +
                     std::to_string(i + 1) + "|";
    // An empty page and no page differ: an unknown phone or an offset past the end gives "", while
    // an offset that is no number gives nullopt.
    const struct {
        const char* phone;
        const char* offset;
        std::optional<std::string> page;
    } cases[] = {
        {"09120000001", "0", firstPage},
        {"09120000001", "8", "7,1700000002,2,3|7,1700000001,1,2|"},
        {"09120000001", "10", ""},
        {"۰۹۱۲۰۰۰۰۰۰۱", "8", "7,1700000002,2,3|7,1700000001,1,2|"},  // Persian digits
        {"09129999999", "0", ""},                                    // no such account
        {"09120000001", "x", std::nullopt},                          // no whole number
    };
    for (const auto& c : cases)
        EXPECT_EQ(mongo->RequestAllBlancedListuserWithPhone(c.phone, c.offset), c.page)
            << c.phone << " " << c.offset;
}

// Follows four reports until none is left. The rename clears both reports of 10000001, the
// dismissal clears one, and the last call clears the one without an account, so the count goes 4,
// 2, 1, 0.
TEST_F(MongoAdmin, ReportsAreListedCountedAndClearedByRenameOrDismissal) {
    Account("10000001", "bad,name|x", "1");
    Account("10000002", "reza", "2");
    EXPECT_EQ(mongo->getCountAlertNameWaiting(), "0");
    EXPECT_EQ(mongo->getUserAlertNameList(), "");

    // Inserted straight into the collection, so the same player can be waiting twice and is then
    // listed twice.
    Report("10000001");
    Report("10000001");
    Report("10000002");
    Report("99999999");  // no account: not listed, still stored
    EXPECT_EQ(mongo->getCountAlertNameWaiting(), "4");
    // A name cannot shift the fields of its row.
    EXPECT_EQ(mongo->getUserAlertNameList(), "10000001,badnamex|10000001,badnamex|10000002,reza|");

    mongo->ChangeNameSystem("10000001", "غیرقابل نمایش");
    EXPECT_EQ(mongo->FindAccountWithId("10000001")->userName, "غیرقابل نمایش");
    // The old name is forbidden exactly as it was stored, with the separators that the list leaves
    // out.
    EXPECT_EQ(ForbiddenCount("bad,name|x"), 1);
    EXPECT_EQ(mongo->getUserAlertNameList(), "10000002,reza|");

    // A dismissal drops the report and leaves the name as it is.
    mongo->RemoveFromAlertName("10000002");
    EXPECT_EQ(mongo->FindAccountWithId("10000002")->userName, "reza");
    EXPECT_EQ(mongo->getCountAlertNameWaiting(), "1");

    // No account has this id, yet its report is still removed; otherwise it would stay in the
    // count without ever being listed.
    mongo->ChangeNameSystem("99999999", "غیرقابل نمایش");
    EXPECT_EQ(mongo->getCountAlertNameWaiting(), "0");
}

// A name can become forbidden by hand or as the old name of a renamed account. Here "taken"
// arrives twice each way and must be stored once.
TEST_F(MongoAdmin, ANameIsForbiddenOnceHoweverItGetsThere) {
    Account("10000001", "taken", "1");
    Account("10000002", "taken", "2");
    mongo->AddForbiddenName("taken");
    mongo->AddForbiddenName("taken");
    mongo->ChangeNameSystem("10000001", "غیرقابل نمایش");
    mongo->ChangeNameSystem("10000002", "غیرقابل نمایش");
    EXPECT_EQ(ForbiddenCount("taken"), 1);
    // Renaming a forced name again does not forbid the fixed text twice either.
    mongo->ChangeNameSystem("10000001", "غیرقابل نمایش");
    mongo->ChangeNameSystem("10000002", "غیرقابل نمایش");
    // The second round of renames replaces the fixed text itself, so that text becomes the old
    // name and is forbidden, once for both accounts.
    EXPECT_EQ(ForbiddenCount("غیرقابل نمایش"), 1);
}

// Two items share the id 3 and differ in type, so an edit has to match both. One bad field refuses
// the whole edit, and the other fields are not stored either.
TEST_F(MongoAdmin, AnItemEditChangesOnlyTheNamedItemAndOnlyWithWholeNumbers) {
    mongo->shopItem.insertOne(ShopItem("3", 5, "100", 1, 0));
    mongo->shopItem.insertOne(ShopItem("3", 4, "200", 1, 0));
    const struct {
        const char *id, *type, *price, *status, *promote;
        bool changed;
    } cases[] = {
        {"3", "5", "150", "0", "1", true},    {"3", "7", "150", "0", "1", false},  // no sticker 3
        {"4", "5", "150", "0", "1", false},                                        // no card back 4
        {"3", "5", "15x", "0", "1", false},    // price no number
        {"3", "5", "-1", "0", "1", false},     // a negative price would pay the buyer
        {"3", "5", "150", "", "1", false},     // status missing
        {"3", "5", "150", "0", "yes", false},  // promote no number
    };
    for (const auto& c : cases) {
        // Both items are put back for each case, so the edit that succeeds cannot leak into the
        // refusals after it.
        mongo->shopItem.deleteMany({});
        mongo->shopItem.insertOne(ShopItem("3", 5, "100", 1, 0));
        mongo->shopItem.insertOne(ShopItem("3", 4, "200", 1, 0));
        EXPECT_EQ(mongo->EditeItemShop(c.id, c.type, c.price, c.status, c.promote), c.changed)
            << c.id << "," << c.type << "," << c.price << "," << c.status << "," << c.promote;
        // The last two fields are status and promote: the edit turns 1,0 into 0,1 and the price
        // 100 into 150, while a refusal leaves the row as inserted.
        const std::string expected = c.changed ? "3,,5,150,,0,0,1" : "3,,5,100,,0,1,0";
        EXPECT_EQ(mongo->FindShopItemBackCarts(), expected) << c.price;
        // The item of type 4 with the same id must stay untouched in every case, the successful
        // one included.
        EXPECT_EQ(mongo->FindShopItemEns(), "3,,4,200,,0,1,0");
    }
}

// The item with status 0 is still listed, since the console has to see it to switch it on again. A
// kind without items gives an empty string.
TEST_F(MongoAdmin, ShopListsHoldOneKindEach) {
    Model_Shop named = ShopItem("1", 5, "10", 1, 1);
    named.name = "گل";
    named.bigPrice = "20";
    named.offPercent = 50;
    mongo->shopItem.insertOne(named);
    mongo->shopItem.insertOne(ShopItem("2", 5, "30", 0, 0));
    mongo->shopItem.insertOne(ShopItem("9", 6, "30", 1, 0));  // card faces are never listed
    EXPECT_EQ(mongo->FindShopItemBackCarts(), "1,گل,5,10,20,50,1,1|2,,5,30,,0,0,0");
    EXPECT_EQ(mongo->FindShopItemEns(), "");
    EXPECT_EQ(mongo->FindShopItemStickers(), "");
}

// Rows are edited by position. The last three arguments of the pack edit land in fields 4, 5 and
// 3, counted from 0, so 250 ends up before 9000 and 12000. Edited fields are stored as text, even
// where a number stood before.
TEST_F(MongoAdmin, PackAndOfferEditsChangeTheirRowsAndClearTheDiscount) {
    using Json = record_fields::Json;
    Model_ServerInformations info = *mongo->ReturnServerInformations();
    // Set so that the check near the end can show that the edits leave the rest of the record
    // alone.
    info.apiToken = std::string(32, 't');
    info.itemPaymentShop =
        record_fields::Rows{{Json(1), Json(1), Json("x"), Json(100), Json(5), Json(6)},
                            {Json(2), Json(2), Json("y"), Json(3), Json(7), Json(8)}};
    info.offers =
        record_fields::Rows{{Json(1), Json(3), Json("n"), Json("k"), Json("a"), Json(10), Json(2),
                             Json("99"), Json("50"), Json("60"), Json(30), Json(1)}};
    mongo->serverInformations.replaceOne({}, info);

    mongo->EditeItemShopPaymnet("1", "1", "9000", "12000", "250");
    mongo->EditeItemShopPaymnet("2", "1", "1", "1", "1");  // pack 2 is not a coin pack
    mongo->EditeItemShopPaymnetOffer("1", "new", "b", "20", "3", "1800000000", "70", "80", "0");
    const Model_ServerInformations stored = *mongo->ReturnServerInformations();
    EXPECT_EQ(
        (*stored.itemPaymentShop)[0],
        (std::vector<Json>{Json(1), Json(1), Json("x"), Json("250"), Json("9000"), Json("12000")}));
    // Still the number 3 and not the text "1", so the refused edit did not touch this row.
    EXPECT_EQ((*stored.itemPaymentShop)[1][3], Json(3));
    // Fields 0, 1 and 3 keep their old values, and the 30 and 1 at the end have both become "0".
    EXPECT_EQ((*stored.offers)[0],
              (std::vector<Json>{Json(1), Json(3), Json("new"), Json("k"), Json("b"), Json("20"),
                                 Json("3"), Json("1800000000"), Json("70"), Json("80"), Json("0"),
                                 Json("0")}));
    EXPECT_EQ(stored.apiToken, info.apiToken);

    mongo->syncData();
    // The listed row leaves out fields 1 and 3 of the stored one, here the 3 and the "k".
    EXPECT_EQ(mongo->FindShopItemOffers(), "1,new,b,20,3,1800000000,70,80,0,0|");
}

// The wrong token is as long as the right one, so only its content can be the reason for the
// refusal.
TEST_F(MongoAdmin, DisablingTheServerNeedsTheStoredToken) {
    Model_ServerInformations info = *mongo->ReturnServerInformations();
    // Starts at 1 so that the 0 at the end can only come from the accepted call.
    info.canPlay = 1;
    info.apiToken = std::string(32, 't');
    mongo->serverInformations.replaceOne({}, info);
    mongo->DisableServer(std::string(32, 'u'));
    EXPECT_EQ(mongo->ReturnServerInformations()->canPlay, 1);
    mongo->DisableServer(std::string(32, 't'));
    EXPECT_EQ(mongo->ReturnServerInformations()->canPlay, 0);
}

}  // namespace
