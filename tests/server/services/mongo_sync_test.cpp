// The reload of the shop caches from "0-Shop" and the server-information document.
#include <gtest/gtest.h>

#include "tests/support/test_shop.h"

#include "engine/log.h"
#include "mongo_test_support.h"

namespace {

using record_fields::Json;

using testing_support::ShopItem;

// A store whose "0-Shop" reads can be made to fail, as a lost database would.
class FailingShopReads : public store_test::ForwardingStore {
  public:
    using ForwardingStore::ForwardingStore;
    // Only reads that go through this call fail. The other operations stay with ForwardingStore,
    // so a test can still insert items while the shop read is broken.
    std::vector<store::Document> find(store::Collection c, const store::FindOptions& o) override {
        if (failing && c == store::Collection::Shop)
            throw store::StoreError("the store went away");
        return ForwardingStore::find(c, o);
    }
    // Starts false so that the database can be opened, seeded and synced once. A test then sets it
    // to make the next reload fail.
    bool failing = false;
};

// GoogleTest builds a new fixture for each test, so each one starts from its own scratch folder
// and a freshly seeded component.
class MongoSync : public ::testing::Test, protected store_test::MongoFixture {
  protected:
    void SetUp() override { mongo = Start(); }
    // Reads the whole document, lets the caller edit it and writes it back. The empty filter
    // matches whatever document is there, so this needs the one seeded by Start. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void ChangeInformation(const std::function<void(Model_ServerInformations&)>& change) {
        auto info = mongo->ReturnServerInformations();
        ASSERT_TRUE(info);
        change(*info);
        ASSERT_TRUE(mongo->serverInformations.replaceOne({}, *info));
    }
    // Held by pointer so that a test can drop it and open its own component on the same data
    // folder.
    std::unique_ptr<Mongo> mongo;
};

// The items go in with their kinds mixed, so the result shows both orders: kinds come as 5, 4, 7,
// and within a kind the insertion order stays. Kind 5 reads 3, 8, 5, not sorted by id. The items
// of kinds 6 and 8 do not reach the list at all.
TEST_F(MongoSync, ItemsLoadByKindInStoreOrderAndOnlyListedOnesAreShown) {
    for (const Model_Shop& item :
         {ShopItem("7", 7, "40", 1), ShopItem("3", 5, "100", 1, 1), ShopItem("2", 4, "250", 0),
          ShopItem("8", 5, "120", 0), ShopItem("1", 6, "50", 1), ShopItem("6", 8, "10", 1),
          ShopItem("5", 5, "90", 1)}) {
        mongo->shopItem.insertOne(item);
    }
    mongo->syncData();
    const ShopCache& cache = mongo->shopCache;
    std::vector<std::vector<int>> rows;
    for (const ItemShop& item : cache.itemShops)
        rows.push_back({item.id, item.type, item.priceBuy, item.promote});
    // Each row is id, kind, price and promote. The price was stored as text and is a number here,
    // as "100" becomes 100.
    const std::vector<std::vector<int>> expected = {
        {3, 5, 100, 1}, {8, 5, 120, 0}, {5, 5, 90, 0}, {2, 4, 250, 0}, {7, 7, 40, 0}};
    EXPECT_EQ(rows, expected);
    // Item 8 is loaded and can be found in itemShops, but its fourth argument is 0, so it is left
    // out of the shown list.
    EXPECT_EQ(cache.backCartMustShownToday, (std::vector<int>{3, 5}));
    // The only item of kind 4 is id 2, which is not listed, so this list stays empty even though
    // the item is loaded.
    EXPECT_TRUE(cache.environmentMustShownToday.empty());
    EXPECT_EQ(cache.stickerMustShownToday, std::vector<int>{7});
}

// Four of the five items break one rule each: a negative price, a fraction, an empty price and an
// id that is not a number. A refused item is skipped and the reload goes on, so the last one still
// arrives.
TEST_F(MongoSync, AnItemWithoutASellablePriceIsRefusedWithOneLogLineEach) {
    for (const Model_Shop& item :
         {ShopItem("1", 5, "-1", 1), ShopItem("2", 5, "12.5", 1), ShopItem("3", 4, "", 1),
          ShopItem("x", 7, "10", 1), ShopItem("4", 7, "0", 1)}) {
        mongo->shopItem.insertOne(item);
    }
    // Created after the inserts and before the reload, so the exact count of four lines below
    // covers the reload alone.
    engine::LogCapture log;
    mongo->syncData();
    ASSERT_EQ(mongo->shopCache.itemShops.size(), 1u);  // a free item is fine
    EXPECT_EQ(mongo->shopCache.itemShops[0].id, 4);
    // Both items of kind 5 were marked as listed, so a refused item must be kept out of the shown
    // list as well as out of itemShops.
    EXPECT_TRUE(mongo->shopCache.backCartMustShownToday.empty());
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.contains("shop item refused: kind 5, id \"1\", price \"-1\""));
}

TEST_F(MongoSync, OffersSlidesAndPacksComeFromTheServerInformation) {
    ChangeInformation([](Model_ServerInformations& info) {
        // Offers are read by position, and the fourth element goes to no checked field. Numbers
        // and numeric texts are mixed because either form must fill an int field: 11 and "3"
        // become id 11 and type 3.
        info.offers = record_fields::Rows{
            {Json(11), Json("3"), Json("بسته ویژه"), Json("unused"), Json("27"), Json(5000),
             Json("7"), Json("1800000000"), Json(45000), Json("90000"), Json("50"), Json(1)},
            {Json("12"), Json(3), Json("کوتاه")}};
        info.slides = record_fields::Rows{
            {Json("https://example.invalid/a.png"), Json(2), Json("https://example.invalid/")}};
        // Only the last three elements of a row are used, as value, priceBuy and bigBuy. The third
        // row has no partner among the two cached entries, so it adds nothing.
        info.itemPaymentShop = record_fields::Rows{
            {Json("x"), Json("y"), Json("unused"), Json(1000), Json("20000"), Json("30000")},
            {Json(9), Json(9), Json(""), Json("2500"), Json(45000), Json(60000)},
            {Json(9), Json(9), Json(""), Json("lots"), Json(1), Json(2)}};
    });
    // The reload refreshes entries that already exist, so two are put in place first. Their id,
    // type and name must come through unchanged.
    mongo->shopCache.itemPaymentShop = {{1, 1, "A", 0, 0, 0}, {2, 2, "B", 0, 0, 0}};
    mongo->syncData();
    const ShopCache& cache = mongo->shopCache;

    ASSERT_EQ(cache.offers.size(), 2u);
    const OfferStruct& offer = cache.offers[0];
    EXPECT_EQ(offer.id, 11);
    EXPECT_EQ(offer.type, 3);
    EXPECT_EQ(offer.name, "بسته ویژه");
    EXPECT_EQ(offer.avatarName, "27");
    EXPECT_EQ(offer.coinCount, 5000);
    EXPECT_EQ(offer.vipDate, 7);
    EXPECT_EQ(offer.dateExpiret, "1800000000");
    EXPECT_EQ(offer.priceBuy, "45000");  // a stored number reads as its decimal text
    EXPECT_EQ(offer.priceBig, "90000");
    EXPECT_EQ(offer.offPercent, 50);
    EXPECT_EQ(offer.status, 1);
    EXPECT_EQ(cache.offers[1].id, 12);  // a short row: the rest empty or 0
    EXPECT_EQ(cache.offers[1].dateExpiret, "");
    EXPECT_EQ(cache.offers[1].status, 0);

    ASSERT_EQ(cache.slides.size(), 1u);
    EXPECT_EQ(cache.slides[0].imageUrl, "https://example.invalid/a.png");
    EXPECT_EQ(cache.slides[0].openType, 2);
    EXPECT_EQ(cache.slides[0].openUrl, "https://example.invalid/");

    // Paired by position: the first row refreshes A although its id and kind match nothing.
    ASSERT_EQ(cache.itemPaymentShop.size(), 2u);
    const ItemPaymentShop& a = cache.itemPaymentShop[0];
    EXPECT_EQ(std::tie(a.id, a.type, a.name, a.value, a.priceBuy, a.bigBuy),
              std::make_tuple(1, 1, std::string("A"), 1000, 20000, 30000));
    const ItemPaymentShop& b = cache.itemPaymentShop[1];
    EXPECT_EQ(std::tie(b.id, b.type, b.value, b.priceBuy, b.bigBuy),
              std::make_tuple(2, 2, 2500, 45000, 60000));
}

// The second sync with unchanged data catches a reload that appends: the sizes would then be 2
// instead of 1. The later part removes the data, and the caches must become empty rather than keep
// old entries. Resetting offers makes the field absent, which also clears the cached offers.
TEST_F(MongoSync, AReloadReplacesTheCachesWhole) {
    mongo->shopItem.insertOne(ShopItem("1", 5, "10", 1));
    ChangeInformation([](Model_ServerInformations& info) {
        info.offers = record_fields::Rows{{Json(1), Json(3)}};
    });
    mongo->syncData();
    mongo->syncData();
    EXPECT_EQ(mongo->shopCache.itemShops.size(), 1u);
    EXPECT_EQ(mongo->shopCache.backCartMustShownToday.size(), 1u);
    EXPECT_EQ(mongo->shopCache.offers.size(), 1u);

    mongo->shopItem.deleteMany({});
    ChangeInformation([](Model_ServerInformations& info) { info.offers.reset(); });
    mongo->syncData();
    EXPECT_TRUE(mongo->shopCache.itemShops.empty());
    EXPECT_TRUE(mongo->shopCache.backCartMustShownToday.empty());
    EXPECT_TRUE(mongo->shopCache.offers.empty());
}

// A reload that fails midway must leave the item list and the shown list as they were, and must
// not throw to its caller.
TEST_F(MongoSync, AFailedReloadKeepsThePreviousCaches) {
    mongo.reset();
    auto failing = std::make_unique<FailingShopReads>(RawStore());
    // Taken before the pointer is moved into the component. Moving a unique_ptr does not move the
    // object, so the reference stays valid while db lives.
    FailingShopReads& store = *failing;
    Mongo db(Settings(), std::move(failing), &clock);
    // Start is not used here because the component needs the failing store, so the opening step
    // has to be called by hand.
    db.InitilizeDatabase();
    db.shopItem.insertOne(ShopItem("1", 5, "10", 1));
    db.syncData();
    ASSERT_EQ(db.shopCache.itemShops.size(), 1u);

    // With this second item a successful reload would give 2 entries. The size of 1 below
    // therefore proves that the old cache was kept, not read again.
    db.shopItem.insertOne(ShopItem("2", 5, "10", 1));
    store.failing = true;
    engine::LogCapture log;
    EXPECT_NO_THROW(db.syncData());
    EXPECT_EQ(db.shopCache.itemShops.size(), 1u);
    EXPECT_EQ(db.shopCache.backCartMustShownToday, std::vector<int>{1});
    EXPECT_TRUE(log.contains("shop caches not reloaded: the store went away"));
}

}  // namespace
