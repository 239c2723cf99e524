// The console's shop codes end to end: the lists (3009, 3014), the edits with their
// leading token (3011, 3015, 3016), the reload one frame later and code 48.
#include "tests/server/core/admin/admin_test_support.h"

#include "tests/support/test_shop.h"

namespace {

using admin_test::Replies;
using admin_test::Reply;
using protocol::NetMsg_Main;
using record_fields::Json;
using testing_support::ShopItem;

class ConsoleShop : public admin_test::ConsoleFixture {
  protected:
    // Seeds one shop item of each type 5, 4 and 7, two packs and one offer, then loads them, so
    // the shop knows them before a test body starts. Records written after syncData stay unseen
    // until the next reload.
    ConsoleShop() {
        db().shopItem.insertOne(ShopItem("1", 5, "100", 1, 0));
        db().shopItem.insertOne(ShopItem("2", 4, "200", 1, 0));
        db().shopItem.insertOne(ShopItem("3", 7, "300", 1, 0));
        ChangeInformation([](Model_ServerInformations& info) {
            info.itemPaymentShop =
                record_fields::Rows{{Json(1), Json(1), Json(""), Json(100), Json(5), Json(6)},
                                    {Json(2), Json(1), Json(""), Json(200), Json(7), Json(8)}};
            // The values are taken by position. Code 3014 lists this row as 4,o,a,10,2 and so on,
            // without its second and fourth values.
            info.offers = record_fields::Rows{{Json(4), Json(3), Json("o"), Json(""), Json("a"),
                                               Json(10), Json(2), Json("1900000000"), Json("99"),
                                               Json("150"), Json(30), Json(1)}};
        });
        db().syncData();
    }
    /// The player's code-41 list of card backs, as the shop shows it.
    std::string ListedBackCarts() {
        // Connects a new player on each call and asks as a real client would, so the answer shows
        // what the running shop offers. The frames run here also give a reload that is due after
        // an edit the time to happen.
        auto player = server.connect();
        server.frames(1);
        player->send(protocol::code(NetMsg_Main::ShopNeedAvilableItemListId), "10000001");
        server.frames(1);
        for (const auto& m : player->receive())
            if (m.oprator == 41 && m.handler == 5)
                return m.data.value_or("");
        // Differs from an empty list, so a test expecting no items cannot pass because the message
        // never came.
        return "<none>";
    }
    std::string BackCarts() { return db().FindShopItemBackCarts(); }
};

TEST_F(ConsoleShop, EachListComesOneFrameAfterTheOneBefore) {
    // Each item type travels under its own code: type 5 in 3010, type 4 in 3012 and type 7 in
    // 3013. The frame between two lists is run by hand to fix their order.
    EXPECT_EQ(Ask(NetMsg_Main::getShopItem, ""), (Replies{{3010, 0, "1,,5,100,,0,1,0"}}));
    server.frames(1);
    EXPECT_EQ(Received(), (Replies{{3012, 0, "2,,4,200,,0,1,0"}}));
    server.frames(1);
    EXPECT_EQ(Received(), (Replies{{3013, 0, "3,,7,300,,0,1,0"}}));

    // Here the three parts share code 3014 and are told apart by the handler: 1 and 2 for the
    // packs, 3 for the offers.
    const Replies first = Ask(NetMsg_Main::getShopItemPayment, "");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].handler, 1);
    EXPECT_TRUE(first[0].data.starts_with("1,")) << first[0].data;
    server.frames(1);
    const Replies second = Received();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].handler, 2);
    server.frames(1);
    EXPECT_EQ(Received(), (Replies{{3014, 3, "4,o,a,10,2,1900000000,99,150,30,1|"}}));
}

TEST_F(ConsoleShop, AnItemEditIsAcknowledgedAndReachesTheShopOneFrameLater) {
    // Fixes the state before the edit, so the empty list at the end is known to be its effect.
    EXPECT_EQ(ListedBackCarts(), "1,100,0|");
    Send(NetMsg_Main::editeShopItem, "1,5,150,0,1");
    server.frames(1);
    EXPECT_EQ(Received(), (Replies{{3011, 0, "1"}}));
    // Against the seeded 1,,5,100,,0,1,0 the price went to 150, the status to 0 and the last field
    // to 1; the fields that the edit does not carry kept their values.
    EXPECT_EQ(BackCarts(), "1,,5,150,,0,0,1");
    EXPECT_EQ(ListedBackCarts(), "");  // status 0 hides it after the reload
}

TEST_F(ConsoleShop, APackOrOfferEditCarriesTheTokenFirstAndIsAcknowledged) {
    EXPECT_EQ(Ask(NetMsg_Main::editeShopItemPayment, "2,1,9000,12000,250", 0.01),
              (Replies{{3011, 0, "1"}}));
    // Read from the cache the shop works with, not from the record, so the values also show that
    // the reload took place. The size is asserted first because the second pack is read by index.
    const auto packs = db().shopCache.itemPaymentShop;
    ASSERT_GE(packs.size(), 2u);
    EXPECT_EQ(packs[1].value, 250);
    EXPECT_EQ(packs[1].priceBuy, 9000);
    EXPECT_EQ(packs[1].bigBuy, 12000);

    // The edit has nine fields, one fewer than the row listed by 3014, and afterwards offPercent
    // and status both read 0. A name in Persian letters is accepted and stored unchanged.
    EXPECT_EQ(Ask(NetMsg_Main::editeShopItemPaymentOffer, "4,نو,b,20,3,1950000000,70,80,0", 0.01),
              (Replies{{3011, 0, "1"}}));
    ASSERT_EQ(db().shopCache.offers.size(), 1u);
    EXPECT_EQ(db().shopCache.offers[0].name, "نو");
    EXPECT_EQ(db().shopCache.offers[0].offPercent, 0);
    EXPECT_EQ(db().shopCache.offers[0].status, 0);

    // An edit that matches no row is still acknowledged.
    EXPECT_EQ(Ask(NetMsg_Main::editeShopItemPayment, "9,1,1,1,1", 0.01), (Replies{{3011, 0, "1"}}));
}

TEST_F(ConsoleShop, AnEditWithPartialOrMalformedFieldsChangesNothing) {
    // A '|' or a tab is refused as well as a wrong field count, since '|' separates rows in the
    // lists sent to clients. An unknown item gets no acknowledgement, unlike a pack edit whose id
    // matches no row.
    const struct {
        NetMsg_Main code;
        const char* fields;
    } cases[] = {
        {NetMsg_Main::editeShopItem, "1,5,150,0"},                // short
        {NetMsg_Main::editeShopItem, "1,5,150,0,1,1"},            // long
        {NetMsg_Main::editeShopItem, "1,5,1x,0,1"},               // price no number
        {NetMsg_Main::editeShopItem, "1,5,-150,0,1"},             // negative price
        {NetMsg_Main::editeShopItem, "1,5,150|2,0,1"},            // a row separator
        {NetMsg_Main::editeShopItem, "9,5,150,0,1"},              // no such item: no ack
        {NetMsg_Main::editeShopItemPayment, "1,1,9000,12000"},    // short
        {NetMsg_Main::editeShopItemPayment, "1,1,9000,12000,x"},  // value no number
        {NetMsg_Main::editeShopItemPayment, "1,1,-9,12000,250"},  // negative price
        {NetMsg_Main::editeShopItemPaymentOffer, "4,n,b,20,3,1950000000,70,80"},
        {NetMsg_Main::editeShopItemPaymentOffer, "4,,b,20,3,1950000000,70,80,0"},  // no name
        {NetMsg_Main::editeShopItemPaymentOffer, "4,a\tb,b,20,3,1950000000,70,80,0"},
        {NetMsg_Main::editeShopItemPaymentOffer, "4,n,b,20,3,soon,70,80,0"},
        {NetMsg_Main::editeShopItemPaymentOffer, "4,n,b,-20,3,1950000000,70,80,0"},
    };
    // Taken once before the loop; as no row may change anything, it stays the right comparison for
    // each of them.
    const auto storedBefore = db().ReturnServerInformations();
    for (const auto& c : cases) {
        // Waits as long as the good edits above, which are acknowledged within that time, so an
        // empty result is a real refusal.
        EXPECT_EQ(Ask(c.code, c.fields, 0.01), Replies{}) << c.fields;
        EXPECT_EQ(BackCarts(), "1,,5,100,,0,1,0") << c.fields;
        const auto stored = db().ReturnServerInformations();
        EXPECT_EQ(stored->itemPaymentShop, storedBefore->itemPaymentShop) << c.fields;
        EXPECT_EQ(stored->offers, storedBefore->offers) << c.fields;
    }
}

TEST_F(ConsoleShop, CodeFortyEightReloadsWithTheTokenAsItsWholeData) {
    // Written after the constructor's syncData, so the item is stored but not yet in the shop.
    db().shopItem.insertOne(ShopItem("5", 5, "50", 1, 0));
    // Sent directly, so the test itself decides the complete data. The token with anything behind
    // it must not start a reload, and the list below still lacks item 5.
    console->send(protocol::code(NetMsg_Main::syncData), admin_test::kToken + ",x");
    server.frames(1);
    EXPECT_EQ(ListedBackCarts(), "1,100,0|");
    console->send(protocol::code(NetMsg_Main::syncData), admin_test::kToken);
    server.frames(1);
    // The bare token reloads the shop, and the new item follows the old one in the list.
    EXPECT_EQ(ListedBackCarts(), "1,100,0|5,50,0|");
}

}  // namespace
