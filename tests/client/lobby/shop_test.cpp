// The shop against a scripted server: what it asks for when it opens, the discount
// rule, the packs, the offer and its countdown, today's cosmetics, buying with its
// toasts and the balance that follows, and gift codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/shop_controller.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby::ShopController;
using lobby_testing::LobbyClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Several replies share one code and are told apart by the extra argument of send: packs use 1 for
// coins and 2 for VIP, and today's cosmetics use 4 for environments, 5 for card backs and 7 for
// stickers.
constexpr int kBuy = 21, kBalance = 22, kOffer = 23, kToday = 41, kPacks = 52, kStickers = 57,
              kGiftCode = 61;

// Leaves the waiting overlay up, which is enough for tests that only exchange messages. Tests that
// click start from inOpenShop instead.
std::unique_ptr<LobbyClient> inShop() {
    auto c = std::make_unique<LobbyClient>();
    c->enterScene(client::kShopSceneName);
    return c;
}

/// In the shop with the waiting overlay gone (the first pack reply arrived).
std::unique_ptr<LobbyClient> inOpenShop() {
    auto c = inShop();
    c->server->send(kPacks, "", 1);
    c->frames(2);
    return c;
}

ShopController& shop() {
    return *ShopController::Instance();
}

// dataOf looks at one code at a time and cannot show the order between codes. This walks the whole
// log and keeps just the three opening requests, so other messages do not disturb the comparison.
std::vector<int> shopCodes(const LobbyClient& c) {
    std::vector<int> codes;
    for (const auto& m : c.server->received) {
        if (m.oprator == kOffer || m.oprator == kPacks || m.oprator == kToday)
            codes.push_back(m.oprator);
    }
    return codes;
}

TEST(Shop, OpensWithTheOfferThenThePacksThenTodaysCosmetics) {
    auto c = inShop();
    EXPECT_THAT(shopCodes(*c), ElementsAre(kOffer, kPacks, kToday));
    EXPECT_THAT(c->server->dataOf(kPacks), ElementsAre("10000001"));
    EXPECT_TRUE(c->connection().ui.waitingVisible);
    // The last row has two fields where a pack has four. A malformed row must not keep the reply
    // from taking the overlay away.
    c->server->send(kPacks, "1,5000,8000,10000|2,12000,15000,15000|short,row|", 1);
    c->frames(2);
    EXPECT_FALSE(c->connection().ui.waitingVisible);
}

TEST(Shop, TheDiscountIsTheShareOfTheOldPriceSaved) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"8000", "10000", "20"}, {"7999", "10000", "21"}, {"12000", "10000", "-20"},
        {"100", "0", "0"},       {"x", "10", "0"},        {"2147483647", "1", "-214748364600"},
    };
    for (const auto& [buy, big, percent] : cases)
        EXPECT_EQ(lobby::DiscountPercent(buy, big), percent) << buy << " of " << big;
}

// A pack row is "id,amount,price,old price". The discount box is hidden both for an old price of 0
// and for one equal to the price, as with the VIP pack at 90000. Cards follow the catalogue and
// not the reply: two coin rows were sent, yet four cards stand in the list.
TEST(Shop, PackCardsShowTheOldPriceOnlyWhenDiscounted) {
    auto c = inShop();
    c->server->send(kPacks, "1,5000,8000,10000|2,12000,15000,0|", 1);
    c->server->send(kPacks, "1,30,90000,90000|", 2);
    c->frames(2);
    const ui::Widget& coins = *shop().widgets().coinLocationList;
    ASSERT_EQ(coins.children().size(), 4u) << "every pack of the catalogue gets a card";
    EXPECT_EQ(coins.find<ui::Text>("card0/itemName")->text(), "5000 سکه ");
    EXPECT_EQ(coins.find<ui::Text>("card0/itemPriceBuy")->text(), "8000 تومان ");
    EXPECT_TRUE(coins.find("card0/precentBox")->visible());
    EXPECT_EQ(coins.find<ui::Text>("card0/precentBox/offPercentTxt")->text(), "20 درصد");
    EXPECT_FALSE(coins.find("card1/precentBox")->visible()) << "no old price";
    EXPECT_FALSE(coins.find("card1/itemPriceBig")->visible());
    const ui::Widget& vips = *shop().widgets().vipLocationList;
    EXPECT_EQ(vips.find<ui::Text>("card0/itemName")->text(), "30 روز ");
    EXPECT_FALSE(vips.find("card0/precentBox")->visible());
}

// 90061 seconds is 86400 + 3600 + 60 + 1, one of each unit. Zero and negative times both read
// "00:00:00", so a countdown that has run out cannot show a minus sign.
TEST(Shop, TheOfferCountsDownToItsEndAndAPastOfferIsHidden) {
    const std::pair<std::int64_t, const char*> texts[] = {
        {0, "00:00:00"}, {-5, "00:00:00"}, {90061, "01 روز 01 ساعت 01 دقیقه 01 ثانیه "}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(lobby::OfferCountdownText(seconds), text) << seconds;

    auto c = inOpenShop();
    // The seventh field is the end of the offer in server time. 1700090061 lies 90061 seconds
    // after the scripted clock's 1700000000, which gives the text checked below. The prices 8000
    // and 10000 give the 20 percent.
    c->server->send(kOffer, "7,9,بسته طلایی,2,5000,7,1700090061,8000,10000,0,1");
    c->frames(2);
    ASSERT_TRUE(c->click("go_offers"));
    EXPECT_EQ(c->textOf("itemTimer"), "01 روز 01 ساعت 01 دقیقه 01 ثانیه ");
    EXPECT_EQ(c->textOf("itemOff"), "20% تخفیف ویژه");
    EXPECT_EQ(c->textOf("itemCoin"), "5000 سکه ");
    c->runFor(1.0);
    EXPECT_EQ(c->textOf("itemTimer"), "01 روز 01 ساعت 01 دقیقه 00 ثانیه ")
        << "the server clock moved on a second";
    ASSERT_EQ(shop().repository().offers.size(), 1u);
    EXPECT_EQ(shop().repository().offers[0].id, 1) << "the message's own id is not used";

    SCOPED_TRACE("an offer already past");
    // The first client must be gone before the second is built. Assigning alone would create the
    // new client first and destroy the old one afterwards, so two clients would be alive at once
    // around the single ShopController::Instance().
    c.reset();
    c = inShop();
    // This end time is one second before the scripted clock, the closest an offer can be to
    // running and still be past.
    c->server->send(kOffer, "7,9,بسته,2,5000,7,1699999999,8000,10000,0,1");
    c->frames(2);
    EXPECT_FALSE(c->shown("go_offers"));
}

// A row starts with the item's id and its price, and the purchase is sent as "player id,item
// id,handler". The price check is inclusive: 300 coins buy an item of 300, while 299 bring the
// toast and send nothing. Sticker 13 is not in the catalogue and gets no card, so card0 is sticker
// 4.
TEST(Shop, TodaysCosmeticsGetCardsAndAPriceCheckBeforeTheyAreBought) {
    struct Case {
        const char* name;
        int handler;
        const char* row;
        const char* card;  // the first card's price label
        const char* coins;
        const char* sent;  // "" when nothing goes out
        const char* toast;
    };
    const Case cases[] = {
        {"card back, enough coins", 5, "2,300,1|", "مشاهده", "300", "10000001,2,5", ""},
        {"card back, too few", 5, "2,300,1|", "مشاهده", "299", "", "سکه به اندازه کافی ندارید"},
        {"environment", 4, "3,800,0|", "800 سکه ", "1000", "10000001,3,4", ""},
        {"sticker", 7, "13,50,0|4,50,0|", "خرید با 50 سکه", "50", "10000001,4,7", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = inOpenShop();
        c->connection().coin = k.coins;
        c->server->send(kToday, k.row, k.handler);
        c->frames(2);
        ASSERT_TRUE(c->click(k.handler == 5   ? "go_backCarts"
                             : k.handler == 4 ? "go_environment"
                                              : "go_stickers"));
        const auto& w = shop().widgets();
        ui::Widget& list = k.handler == 5   ? *w.backCartLocationList
                           : k.handler == 4 ? *w.enLocationList
                                            : *w.stickerLocationList;
        ASSERT_EQ(list.children().size(), 1u) << "only catalogue items get a card";
        EXPECT_EQ(list.find<ui::Text>("card0/itemPriceBuy")->text(), k.card);
        // The name card0 occurs in several of the shop's lists, so the press goes to the screen
        // position of this list's card instead of through a click by name.
        const ui::Vec2 centre = list.find("card0")->screenRect().center();
        c->sceneCanvas().post(ui::InputEvent::pointerDown(centre));
        c->sceneCanvas().post(ui::InputEvent::pointerUp(centre));
        c->frames(1);
        // Pressing a card only opens its preview; the purchase goes out from the preview's own
        // button, which has a different name for each kind of item.
        ASSERT_TRUE(c->click(k.handler == 5   ? "cartPreviewBuy"
                             : k.handler == 4 ? "enPreviewBuy"
                                              : "ConfirmBuyBuy"));
        c->frames(1);
        if (*k.sent == '\0')
            EXPECT_THAT(c->server->dataOf(kBuy), IsEmpty());
        else
            EXPECT_THAT(c->server->dataOf(kBuy), ElementsAre(k.sent));
        EXPECT_EQ(c->toastText(), k.toast);
    }
}

// Only status 1 changes what the player owns, so only it asks for the balance and the stickers
// again. An unknown status such as 7 shows no toast and asks for nothing.
TEST(Shop, ThePurchaseAnswersToastAndOnlyABuyRefreshesTheBalance) {
    const std::pair<const char*, const char*> cases[] = {
        {"-2", "این محصول وجود ندارد"},
        {"-1", "سکه کافی برای خرید ندارید"},
        {"0", "قبلا خریداری شده است"},
        {"1", "با موفقیت خریداری شد"},
        {"7", ""},
    };
    for (const auto& [status, toast] : cases) {
        SCOPED_TRACE(status);
        auto c = inShop();
        c->server->send(kBuy, status);
        c->frames(2);
        EXPECT_EQ(c->toastText(), toast);
        const bool bought = std::string(status) == "1";
        EXPECT_EQ(c->server->count(kBalance), bought ? 1u : 0u);
        EXPECT_EQ(c->server->count(kStickers), bought ? 1u : 0u);
        if (!bought)
            continue;
        // The balance reply is kept as plain text in the connection, and the label adds the word
        // for coins to it.
        c->server->send(kBalance, "750");
        c->frames(2);
        EXPECT_EQ(c->connection().coin, "750");
        EXPECT_EQ(c->textOf("Coins"), "750 سکه");
    }
}

// Fifteen characters pass and sixteen are refused. Persian digits become ASCII ones. Commas and
// pipes are removed because they separate fields and rows in messages, so "GIFT,10|x" goes out as
// "GIFT10x". A code with nothing left after that, like " , ", is refused as an empty one is.
TEST(Shop, GiftCodesAreBoundedAndNormalisedBeforeTheyAreSent) {
    struct Case {
        const char* typed;
        const char* sent;  // "" when refused
    };
    const Case cases[] = {
        {"", ""},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", ""},
        {"۱۲۳۴", "1234"},
        {"GIFT,10|x", "GIFT10x"},
        {" , ", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        auto c = inOpenShop();
        ASSERT_TRUE(c->click("go_giftCodes"));
        c->typeInto("giftCodeInput", k.typed);
        ASSERT_TRUE(c->click("btngiftCode"));
        c->frames(1);
        if (*k.sent == '\0') {
            EXPECT_THAT(c->server->dataOf(kGiftCode), IsEmpty());
            EXPECT_EQ(c->toastText(), "کد نامعتبر است");
            // No request is on its way after a refusal, so the button must stay for another try.
            EXPECT_TRUE(c->shown("btngiftCode"));
            continue;
        }
        EXPECT_THAT(c->server->dataOf(kGiftCode), ElementsAre(std::string("10000001,") + k.sent));
        // The button is hidden from the press until the reply. The reply brings it back and, on
        // success, the input is emptied too.
        EXPECT_FALSE(c->shown("btngiftCode")) << "one request per press";
        c->server->send(kGiftCode, "2");
        c->frames(2);
        EXPECT_EQ(c->toastText(), "با موفقیت به حساب شما اضافه شد");
        EXPECT_TRUE(c->shown("btngiftCode"));
        EXPECT_EQ(c->textOf("giftCodeInput"), "");
    }
}

TEST(Shop, BackAsksTheHomeSceneToRefreshTheUserBox) {
    auto c = inOpenShop();
    // Cleared first, so that only the way back can raise the flag. Message 53 arriving once shows
    // that the home scene acted on it.
    c->connection().needReNewUserValues = false;
    ASSERT_TRUE(c->click("GoMain"));
    c->frames(2);
    EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
    EXPECT_EQ(c->server->count(53), 1u);
}

}  // namespace
