// The coin, VIP and shop codes end to end: purchases (21), the balance (22), the
// offer (23), the item lists (41), the packs (52), VIP off (44), the free-wheel date
// (49), the gift reply (code 8, part 2) and the first-frame load of the caches.
#include <gtest/gtest.h>

#include "tests/support/test_shop.h"

#include "protocol/message_codes.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"
#include "tests/server/services/coin_accounts_support.h"
#include "tests/support/server_harness.h"

namespace {

using coin_test::AccountSeed;
using coin_test::InsertAccount;
using protocol::Net_Message;
using protocol::NetMsg_Main;
using record_fields::Json;

constexpr std::int64_t T = 1'800'000'000;  // the harness's Unix clock
// Seconds in a day, added to T to build VIP dates: three days granted at T end at T + 259200.
constexpr std::int64_t kDay = 86400;

using testing_support::ShopItem;

// What a client received: code, handler and data of each message, in order.
struct Reply {
    int code;
    int handler;
    std::string data;
    // Memberwise equality lets a test compare whole vectors, so one EXPECT_EQ checks the code,
    // handler, data, number and order of the messages together.
    bool operator==(const Reply&) const = default;
};
// GoogleTest finds this operator through the namespace of Reply and uses it to print both sides of
// a failed comparison in readable form.
std::ostream& operator<<(std::ostream& out, const Reply& r) {
    return out << "{" << r.code << "/" << r.handler << " \"" << r.data << "\"}";
}
std::vector<Reply> Replies(const std::vector<Net_Message>& messages) {
    std::vector<Reply> out;
    // A message without data becomes "<null>", which keeps it distinct from one that carries an
    // empty string, as the empty item lists do.
    for (const auto& m : messages)
        out.push_back({m.oprator, m.handler, m.data.value_or("<null>")});
    return out;
}

// The client is initialised from `server`, so `server` has to stay declared first; it is then also
// destroyed last.
struct CoinShop : ::testing::Test {
    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> client = server.connect();

    void SetUp() override {
        // This frame has to come before the session lookup and the binding below. It also gets the
        // first-frame load of the caches over with, so whatever a test stores later reaches them
        // through its own syncData call.
        server.frames(1);
        // The connection belongs to the buyer, as after his login.
        ASSERT_NE(server.host->SessionOf(connection()), nullptr);
        // Requests are checked against this binding: one that names another account is dropped, so
        // the tests that expect an answer name 10000001.
        server.host->BindUser(connection(), "10000001");
    }
    Mongo& db() { return server.host->links.db; }
    server::NetworkConnection connection() const {
        return server::NetworkConnection{client->serverSideId()};
    }
    // Adds the items to the stored collection, then refreshes the cache from it. Without the
    // syncData call the new items would stay unknown to the lists and purchases. A second call
    // adds to the first catalogue and does not replace it.
    void Catalogue(std::initializer_list<Model_Shop> items) {
        for (const Model_Shop& item : items)
            db().shopItem.insertOne(item);
        db().syncData();
    }
    // Edits a copy of the stored record and writes the whole of it back. The caches keep their old
    // content until the caller runs syncData. A failed ASSERT here leaves this helper but not the
    // calling test.
    void ChangeInformation(const std::function<void(Model_ServerInformations&)>& change) {
        auto info = db().ReturnServerInformations();
        ASSERT_TRUE(info);
        change(*info);
        ASSERT_TRUE(db().serverInformations.replaceOne({}, *info));
    }
    // Runs a single frame, so the result holds the immediate replies. Parts sent after a delay
    // stay pending and must be collected with NextArrival or After before the next Ask, or they
    // would mix with its replies.
    std::vector<Reply> Ask(NetMsg_Main code, const std::string& data) {
        client->send(protocol::code(code), data);
        server.frames(1);
        return Replies(client->receive());
    }
    // Runs the full time and returns all that arrived in it, so an empty result shows that the
    // server stayed silent throughout.
    std::vector<Reply> After(double seconds) {
        server.runFor(seconds);
        return Replies(client->receive());
    }
    /// Runs frames until a message arrives (at most two seconds of frame time):
    /// what arrived and how long after the start of the call.
    std::pair<std::vector<Reply>, double> NextArrival() {
        const double start = server.frameClock.now();
        std::vector<Reply> replies;
        // Each poll overwrites `replies`, but the run stops at the first non-empty batch, so no
        // message that was taken from the client is lost.
        const auto arrived = [&] {
            replies = Replies(client->receive());
            return !replies.empty();
        };
        // On a timeout the caller gets no replies and a wait of 2.0, so its checks fail instead of
        // the test hanging.
        if (!server.runUntil(arrived, 2.0))
            return {{}, 2.0};
        return {replies, server.frameClock.now() - start};
    }
    // The lookup is dereferenced unchecked, so the account must have been inserted first.
    int Coin(const char* id = "10000001") { return db().FindFinancialsWithId(id)->coin; }
};

// --- Purchases (21).

TEST_F(CoinShop, ABalanceEqualToThePriceBuysAndOneCoinLessIsRefused) {
    // One coin below the price of 500: the refusal is "-1" and no balance message follows it.
    InsertAccount(db(), "10000001", 499);
    Catalogue({ShopItem("3", 5, "500")});
    EXPECT_EQ(Ask(NetMsg_Main::WantActiveItem, "10000001,3,5"),
              (std::vector<Reply>{{21, 0, "-1"}}));
    EXPECT_EQ(Coin(), 499);

    // The amount is added to the balance, not stored in its place: 499 + 1 = 500, exactly the
    // price.
    db().UpdateCoinOfUser("10000001", 1);
    EXPECT_EQ(Ask(NetMsg_Main::WantActiveItem, "10000001,3,5"),
              (std::vector<Reply>{{21, 0, "1"}, {22, 0, "0"}}));
    // The kind of the item picks the list it is recorded in: 5 goes to boughtBackCart, 4 to
    // boughtEnvironment and 7 to boughtSticker.
    EXPECT_EQ(db().FindValueWithId("10000001")->boughtBackCart, std::vector<int>{3});
}

// Both requests are waiting when the frame starts and are handled in the order sent. The first
// takes 500 of 500, so the second must already see a balance of 0 and be refused.
TEST_F(CoinShop, TwoPurchasesInOneFrameSpendTheCoinsOnce) {
    InsertAccount(db(), "10000001", 500);
    Catalogue({ShopItem("3", 5, "500"), ShopItem("4", 4, "500")});
    client->send(protocol::code(NetMsg_Main::WantActiveItem), "10000001,3,5");
    client->send(protocol::code(NetMsg_Main::WantActiveItem), "10000001,4,4");
    server.frames(1);
    EXPECT_EQ(Replies(client->receive()),
              (std::vector<Reply>{{21, 0, "1"}, {22, 0, "0"}, {21, 0, "-1"}}));
    EXPECT_EQ(Coin(), 0);
    EXPECT_TRUE(db().FindValueWithId("10000001")->boughtEnvironment.empty());
}

// The balance would cover both requests (2 x 400 = 800 of 1000), so it is ownership that stops the
// second. It is answered "0", without a balance message, and adds no userblance entry.
TEST_F(CoinShop, TheSameItemTwiceInOneFrameIsBoughtOnce) {
    InsertAccount(db(), "10000001", 1000);
    Catalogue({ShopItem("7", 7, "400")});
    client->send(protocol::code(NetMsg_Main::WantActiveItem), "10000001,7,7");
    client->send(protocol::code(NetMsg_Main::WantActiveItem), "10000001,7,7");
    server.frames(1);
    EXPECT_EQ(Replies(client->receive()),
              (std::vector<Reply>{{21, 0, "1"}, {22, 0, "600"}, {21, 0, "0"}}));
    EXPECT_EQ(Coin(), 600);
    EXPECT_EQ(db().FindValueWithId("10000001")->boughtSticker, std::vector<int>{7});
    EXPECT_EQ(db().userblance.count(), 1);
}

// The account can pay for every positively priced item here, so a shortage of coins, which would
// be answered "-1", cannot explain the silence.
TEST_F(CoinShop, ARequestForNothingSellableGetsNoReplyAndChangesNothing) {
    InsertAccount(db(), "10000001", 1000);
    Catalogue({ShopItem("3", 5, "100"), ShopItem("6", 6, "100"), ShopItem("8", 8, "100"),
               ShopItem("9", 5, "-100")});
    const char* requests[] = {
        "10000001,99,5",  // no such item
        "10000001,3,4",   // the id with another kind
        "10000001,6,6",   // card face models are never loaded
        "10000001,8,8",   // nor avatars
        "10000001,9,5",   // refused for its negative price
        "10000001,3",     // a field missing
        "10000001,x,5",   // not a number
        "10000001, 3,5",  // not a plain number either
        "10000009,3,5",   // no such account
        "",
    };
    for (const char* data : requests)
        EXPECT_TRUE(Ask(NetMsg_Main::WantActiveItem, data).empty()) << data;
    // Checked once after the loop: a charge or a userblance entry caused by any of the requests
    // would show here.
    EXPECT_EQ(Coin(), 1000);
    EXPECT_EQ(db().userblance.count(), 0);
}

// --- Lists (41, 52) and the offer (23).

TEST_F(CoinShop, TheItemListsComeByKindATenthOfASecondApart) {
    // The fourth argument decides whether an item is listed and the fifth becomes the last field
    // of its entry. Kind 5 thus gives 3, 8 and 5 in the order inserted, not by id, and leaves out
    // item 2.
    Catalogue({ShopItem("3", 5, "100", 1, 1), ShopItem("8", 5, "120", 1),
               ShopItem("2", 5, "250", 0), ShopItem("5", 5, "90", 1), ShopItem("7", 7, "40", 1),
               ShopItem("4", 4, "70", 0)});
    EXPECT_EQ(Ask(NetMsg_Main::ShopNeedAvilableItemListId, "10000001"),
              (std::vector<Reply>{{41, 5, "3,100,1|8,120,0|5,90,0|"}}));
    // A kind with nothing to list still sends its message, with empty data, and keeps its place
    // between the other two.
    const auto [environments, firstWait] = NextArrival();
    EXPECT_EQ(environments, (std::vector<Reply>{{41, 4, ""}}));  // no environment is listed
    EXPECT_NEAR(firstWait, 0.1, 0.0025);
    const auto [stickers, secondWait] = NextArrival();
    EXPECT_EQ(stickers, (std::vector<Reply>{{41, 7, "7,40,0|"}}));
    EXPECT_NEAR(secondWait, 0.1, 0.0025);
    EXPECT_TRUE(After(0.5).empty());
}

TEST_F(CoinShop, AnUnlistedItemIsNotShownButIsSold) {
    InsertAccount(db(), "10000001", 300);
    Catalogue({ShopItem("2", 5, "250", 0)});
    EXPECT_EQ(Ask(NetMsg_Main::ShopNeedAvilableItemListId, "10000001"),
              (std::vector<Reply>{{41, 5, ""}}));
    // Takes the two delayed lists off the client; otherwise they would turn up among the replies
    // to the purchase.
    After(0.5);
    EXPECT_EQ(Ask(NetMsg_Main::WantActiveItem, "10000001,2,5"),
              (std::vector<Reply>{{21, 0, "1"}, {22, 0, "50"}}));
}

TEST_F(CoinShop, ThePacksComeLastConfiguredFirstCoinsThenVip) {
    // The cached packs start with zeros, so the amounts in the reply can only come from the
    // configured rows that syncData brings in.
    db().shopCache.itemPaymentShop = {
        {1, 1, "A", 0, 0, 0}, {2, 1, "B", 0, 0, 0}, {3, 1, "C", 0, 0, 0}};
    ChangeInformation([](Model_ServerInformations& info) {
        info.itemPaymentShop =
            record_fields::Rows{{Json(1), Json(1), Json(""), Json(100), Json(1000), Json(1500)},
                                {Json(2), Json(1), Json(""), Json(200), Json(2000), Json(2500)},
                                {Json(3), Json(1), Json(""), Json(300), Json(3000), Json(3500)}};
    });
    db().syncData();
    // The rows come out in reverse, each as its first, fourth, fifth and sixth column: the third
    // row gives "3,300,3000,3500".
    EXPECT_EQ(Ask(NetMsg_Main::updateRepositoryShop, "10000001"),
              (std::vector<Reply>{{52, 1, "3,300,3000,3500|2,200,2000,2500|1,100,1000,1500|"}}));
    const auto [vipPacks, wait] = NextArrival();
    EXPECT_EQ(vipPacks, (std::vector<Reply>{{52, 2, ""}}));  // no VIP pack configured
    EXPECT_NEAR(wait, 0.1, 0.0025);
    EXPECT_TRUE(After(0.5).empty());
}

// The last column is the switch. When the first offer is off the answer is "-1" even though the
// second is on, so the search does not move on. The fourth column, "-", is left out of the reply.
TEST_F(CoinShop, TheOfferIsTheFirstCachedOneWhenItIsOn) {
    const struct {
        const char* name;
        record_fields::Rows offers;
        const char* reply;
    } cases[] = {
        {"no offers", {}, "-1"},
        {"the first is on",
         {{Json(11), Json(3), Json("ویژه"), Json("-"), Json(27), Json(5000), Json(7),
           Json("1900000000"), Json("45000"), Json(90000), Json(50), Json(1)}},
         "11,3,ویژه,27,5000,7,1900000000,45000,90000,50,1"},
        {"the first is off",
         {{Json(11), Json(3), Json("a"), Json("-"), Json(1), Json(1), Json(1), Json("1"), Json("1"),
           Json("1"), Json(1), Json(0)},
          {Json(12), Json(3), Json("b"), Json("-"), Json(1), Json(1), Json(1), Json("1"), Json("1"),
           Json("1"), Json(1), Json(1)}},
         "-1"},
    };
    for (const auto& c : cases) {
        // Each case replaces the whole offer list. The last one therefore also shows that offer
        // 11, cached by the case before it, is gone after syncData.
        ChangeInformation([&](Model_ServerInformations& info) { info.offers = c.offers; });
        db().syncData();
        EXPECT_EQ(Ask(NetMsg_Main::RequestNewOfferShop, ""), (std::vector<Reply>{{23, 0, c.reply}}))
            << c.name;
    }
}

// --- Balance (22), VIP off (44), free wheel (49).

TEST_F(CoinShop, TheBalanceRequestAnswersWithTheStoredCoins) {
    // A negative balance is sent as stored, without being raised to zero.
    InsertAccount(db(), "10000001", -35);
    EXPECT_EQ(Ask(NetMsg_Main::ClientUpdateLocalCoin, "10000001"),
              (std::vector<Reply>{{22, 0, "-35"}}));
    EXPECT_TRUE(Ask(NetMsg_Main::ClientUpdateLocalCoin, "").empty());
}

TEST_F(CoinShop, VipOffAndTheWheelDateChangeTheMoneyRecordSilently) {
    // The VIP period has a day left, so the cleared fields result from the request and not from
    // the period running out.
    InsertAccount(
        db(),
        AccountSeed{
            .id = "10000001", .coin = 10, .dateVip = std::to_string(T + kDay), .activeVip = 1});
    EXPECT_TRUE(Ask(NetMsg_Main::ChangeExpiretVip, "10000001").empty());
    EXPECT_TRUE(Ask(NetMsg_Main::UpdateWheelDate, "10000001").empty());
    const auto money = db().FindFinancialsWithId("10000001");
    EXPECT_EQ(money->activeVip, 0);
    EXPECT_EQ(money->dateVip, "0");
    // The new wheel date is 21600 seconds, six hours, after the current time.
    EXPECT_EQ(money->dateWheel, std::to_string(T + 21600));
}

// The named account has 900 coins for an item of 100 and a running VIP period, so what stops these
// requests is that the connection is bound to 10000001.
TEST_F(CoinShop, RequestsNamingAnotherAccountAreDropped) {
    InsertAccount(
        db(),
        AccountSeed{
            .id = "10000002", .coin = 900, .dateVip = std::to_string(T + kDay), .activeVip = 1});
    Catalogue({ShopItem("3", 5, "100")});
    const struct {
        NetMsg_Main code;
        const char* data;
    } requests[] = {
        {NetMsg_Main::WantActiveItem, "10000002,3,5"},
        {NetMsg_Main::ClientUpdateLocalCoin, "10000002"},
        {NetMsg_Main::ChangeExpiretVip, "10000002"},
        {NetMsg_Main::UpdateWheelDate, "10000002"},
    };
    for (const auto& r : requests)
        EXPECT_TRUE(Ask(r.code, r.data).empty()) << r.data;
    const auto money = db().FindFinancialsWithId("10000002");
    EXPECT_EQ(money->coin, 900);
    EXPECT_EQ(money->activeVip, 1);
    EXPECT_EQ(money->dateWheel, "0");
}

// --- The gift with its reply (code 8, part 2).

TEST_F(CoinShop, AGiftIsAnsweredWithTheMoneyPartATenthOfASecondLater) {
    InsertAccount(db(), AccountSeed{.id = "10000001", .coin = 1200, .dateWheel = std::nullopt});
    server.host->startRoutine(db().UpdateUserGift("10000001", 1, 500, connection(),
                                                  TypeOfCoinBlance::increseCoinWheelFree));
    // No frame has run since startRoutine, so the grant (1200 + 500) happens before the routine's
    // first wait and only the reply is delayed.
    EXPECT_EQ(Coin(), 1700);  // granted at once
    const auto [reply, wait] = NextArrival();
    // The wheel date is absent: still four fields and four commas.
    EXPECT_EQ(reply, (std::vector<Reply>{{8, 2, "1700,0,0,,"}}));
    EXPECT_NEAR(wait, 0.1, 0.0025);
}

// The stored flag is still 1, but the date lies 60 seconds back, so the reply shows 0 as its
// second field and leaves the date as it is.
TEST_F(CoinShop, TheMoneyPartShowsAPassedVipPeriodAsEnded) {
    InsertAccount(db(), AccountSeed{.id = "10000001",
                                    .coin = 5,
                                    .dateVip = std::to_string(T - 60),
                                    .activeVip = 1,
                                    .dateWheel = "1799999999"});
    server.host->links.dataSenderToClient.SendMoneyDetailsForClient("10000001", connection());
    server.frames(1);
    EXPECT_EQ(Replies(client->receive()),
              (std::vector<Reply>{{8, 2, "5,0," + std::to_string(T - 60) + ",1799999999,"}}));

    // Type 2 grants days of VIP where type 1 granted coins. As the old period has passed, the
    // three days count from T and not from T - 60, and the coins stay at 5.
    server.host->startRoutine(
        db().UpdateUserGift("10000001", 2, 3, connection(), TypeOfCoinBlance::increseVipWheelFree));
    EXPECT_EQ(After(0.2),
              (std::vector<Reply>{{8, 2, "5,1," + std::to_string(T + 3 * kDay) + ",1799999999,"}}));
}

// --- The first frame.

TEST(CoinShopStart, TheFirstFrameLoadsTheSwitchesAndTheCaches) {
    // This test builds its own harness because the fixture's SetUp would already have run the
    // first frame, and the records must be in place before it.
    testing_support::ServerHarness server;
    Mongo& db = server.host->links.db;
    auto info = db.ReturnServerInformations();
    ASSERT_TRUE(info);
    info->canPlay = 1;
    info->chanceBot = 7;
    info->canRate = "1";
    info->slides = record_fields::Rows{{Json("https://example.invalid/s.png"), Json(1), Json("")}};
    ASSERT_TRUE(db.serverInformations.replaceOne({}, *info));
    db.shopItem.insertOne(ShopItem("3", 5, "100"));
    // Shows that storing the record does not touch the live switch, so the 1 seen after the frame
    // comes from the load.
    ASSERT_EQ(server.host->canPlay, 0);

    server.frames(1);
    EXPECT_EQ(server.host->canPlay, 1);
    EXPECT_EQ(server.host->chanceBot, 7);
    EXPECT_EQ(server.host->canRate, "1");
    ASSERT_EQ(db.shopCache.itemShops.size(), 1u);
    EXPECT_EQ(db.shopCache.backCartMustShownToday, std::vector<int>{3});
    EXPECT_EQ(db.shopCache.slides.size(), 1u);
}

}  // namespace
