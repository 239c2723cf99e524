// The pages' requests and rows, with the replies written by the test.
#include "admin/connection/account_texts.h"
#include "admin/pages/m_forben_name_manager.h"
#include "admin/pages/m_game_manager.h"
#include "admin/pages/m_shop.h"
#include "admin/pages/m_user_manager.h"
#include "admin/pages/message_screen.h"
#include "tests/admin/console_rig.h"

namespace {

using console_test::ConsoleRig;
using console_test::Request;
using console_test::WithToken;

// Keeps arrival order and drops other codes, so clock ticks and page polls do not disturb an
// expectation. Because `taken()` empties the record, `Only(taken(), code)` discards the other
// codes for good; a test that checks two codes must store the result of `taken()` first.
std::vector<Request> Only(const std::vector<Request>& requests, int code) {
    std::vector<Request> out;
    for (const Request& r : requests) {
        if (r.code == code)
            out.push_back(r);
    }
    return out;
}

class ShopPageTest : public ConsoleRig {
  protected:
    // The type must be set before the scene loads, since it decides what the page asks for as it
    // opens: 1 opens the items half, which sends 3009, and 2 the packs half, which does not.
    admin::M_shop& openShop(int type) {
        connection()->LoadShopType = type;
        open(admin::kShopSceneName);
        return *page<admin::M_shop>();
    }
};

TEST_F(ShopPageTest, EveryEditRowSendsItsLayout) {
    admin::M_shop& shop = openShop(1);
    EXPECT_EQ(Only(taken(), 3009), (std::vector<Request>{{3009, console_test::kToken, 0}}));
    // Fields 1, 3, 4, 7 and 8 of an item row are the ones an edit sends back: id, the third field,
    // price, status and the new mark. Gold's 1, 5, 120, 1, 0 would return as they are but for the
    // changes made below.
    reply(3010, "1,Gold,5,120,150,0,1,0");
    reply(3012, "2,Sea,4,80,80,0,0,1");
    reply(3013, "7,Smile,7,30,30,0,1,1|13,Wave,7,30,30,0,1,0");
    frame();
    ASSERT_EQ(shop.carts->rowCount(), 1u);
    ASSERT_EQ(shop.stickers->rowCount(), 2u);
    auto* smile = dynamic_cast<admin::ShopItemRow*>(shop.stickers->rows()[0]);
    auto* wave = dynamic_cast<admin::ShopItemRow*>(shop.stickers->rows()[1]);
    // The two stickers differ in id: row 7 fires the trigger made of "s" and its id, while row 13
    // fires none.
    EXPECT_EQ(smile->Ani->lastTrigger(), "s7");
    EXPECT_EQ(wave->Ani->lastTrigger(), "");
    auto* sea = dynamic_cast<admin::ShopItemRow*>(shop.ens->rows()[0]);
    EXPECT_EQ(sea->image->pictureKey(), "");  // no catalogue picture: the row's own
    EXPECT_FALSE(sea->image->visible()) << "no picture shows no empty box";
    EXPECT_EQ(dynamic_cast<admin::ShopItemRow*>(shop.carts->rows()[0])->image->pictureKey(),
              "cards/back");
    EXPECT_TRUE(dynamic_cast<admin::ShopItemRow*>(shop.carts->rows()[0])->image->visible());

    auto* gold = dynamic_cast<admin::ShopItemRow*>(shop.carts->rows()[0]);
    gold->statusToggle->setOn(false);
    // Persian digits are accepted in the form and leave as ASCII, so this price arrives as 200.
    gold->priceInput->setText("۲۰۰");
    // No frame is run after these three edits. They reach the server during the frames of the next
    // `openShop`, which also shows that a change of page does not lose requests already made.
    gold->Edite();
    sea->Edite();
    smile->Edite();

    admin::M_shop& packs = openShop(2);
    EXPECT_EQ(Only(taken(), 3011), (std::vector<Request>{{3011, WithToken("1,5,200,0,0"), 0},
                                                         {3011, WithToken("2,4,80,0,1"), 0},
                                                         {3011, WithToken("7,7,30,1,1"), 0}}));
    // The handler tells apart three lists that share one code: 1 fills the coins, 2 the VIP packs
    // and 3 the offers. Each ends in a separator, which must not add an empty row.
    reply(3014, "1,Bag,500,1000,1200|", 1);
    reply(3014, "2,Month,30,5000,6000|", 2);
    reply(3014, "9,Spring,12,2500,7,1800000000,3000,4000,25,1|", 3);
    frame();
    ASSERT_EQ(packs.coins->rowCount(), 1u);
    ASSERT_EQ(packs.vips->rowCount(), 1u);
    ASSERT_EQ(packs.offers->rowCount(), 1u);
    dynamic_cast<admin::PaymentItemRow*>(packs.coins->rows()[0])->Edite();
    dynamic_cast<admin::PaymentItemRow*>(packs.vips->rows()[0])->Edite();
    auto* offer = dynamic_cast<admin::OfferRow*>(packs.offers->rows()[0]);
    offer->offerStatusToggle->setOn(false);
    offer->Edite();
    frame();
    const auto sent = taken();
    // A pack edit leaves out the name and moves the amount behind the two prices:
    // "1,Bag,500,1000,1200" ends as 1000,1200,500.
    EXPECT_EQ(Only(sent, 3015), (std::vector<Request>{{3015, WithToken("1,1,1000,1200,500"), 0},
                                                      {3015, WithToken("2,2,5000,6000,30"), 0}}));
    // Unlike a pack, an offer sends its name. The ninth reply field, 25, is not sent back, so the
    // status, now 0, follows 4000 directly.
    EXPECT_EQ(
        Only(sent, 3016),
        (std::vector<Request>{{3016, WithToken("9,Spring,12,2500,7,1800000000,3000,4000,0"), 0}}));
    EXPECT_TRUE(Only(sent, 3009).empty());  // the packs half never asks for the items
}

TEST_F(ShopPageTest, ARefusedFieldIsToldAndNothingIsSent) {
    admin::M_shop& shop = openShop(2);
    reply(3014, "1,Bag,500,1000,1200|", 1);
    reply(3014, "9,Spring,12,2500,7,1800000000,3000,4000,25,1|", 3);
    frame();
    // Throws away what the opening asked, so that the empty checks below speak of the edits alone.
    // They need no filter by code because the whole test takes well under a second of clock time,
    // before the live-room count is due.
    taken();
    auto* bag = dynamic_cast<admin::PaymentItemRow*>(shop.coins->rows()[0]);
    // A comma separates request fields, so a value holding one would shift those after it. The
    // refusal names the field by its label, here the price.
    bag->priceInput->setText("10,00");
    bag->Edite();
    frame();
    EXPECT_TRUE(taken().empty());
    EXPECT_TRUE(connection()->messageBox().shown);
    EXPECT_NE(connection()->messageBox().text.find("«قیمت»"), std::string::npos);
    auto* offer = dynamic_cast<admin::OfferRow*>(shop.offers->rows()[0]);
    // The bar separates rows in the replies, so a name may not contain it. This second refusal
    // must also replace the text of the first.
    offer->name->setText("Spring|Sale");
    offer->Edite();
    frame();
    EXPECT_TRUE(taken().empty());
    EXPECT_NE(connection()->messageBox().text.find("«نام»"), std::string::npos);
}

TEST_F(ConsoleRig, AnEditAcknowledgementShowsTheMessageForASecondAndAHalf) {
    // The reply is sent with no edit made and no shop page open. The message screen lives in the
    // persistent scene, so it can answer on whichever page is active.
    reply(3011, "1");
    frame();
    auto* screen = engine.persistentScene().find<admin::MessageScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->MessageBox().visible());
    EXPECT_EQ(screen->Txtmessage().text(), "با موفقیت تغییر کرد");
    runFor(1.6);
    EXPECT_FALSE(screen->MessageBox().visible());
    // Sent only after the box has closed, so a box seen now could come from this reply alone. A
    // result of "0" must not announce a success.
    reply(3011, "0");
    frame();
    frame();
    EXPECT_FALSE(screen->MessageBox().visible());
}

TEST_F(ConsoleRig, TheUserPageShowsTheAccountAndSendsTheCredit) {
    // Both values are set before the page opens: the phone goes into the 3008 request made on
    // opening, and the clock is what the VIP time is measured from.
    connection()->userMobilePhone = "09120000001";
    connection()->serverUnixTime = "1700000000";
    open(admin::kUsersSceneName);
    EXPECT_EQ(Only(taken(), 3008), (std::vector<Request>{{3008, WithToken("09120000001"), 0}}));
    // The account arrives in two parts under one code: handler 1 brings the id and name, handler 2
    // the coins and the VIP end. The VIP has 1700212800 - 1700000000 = 212800 seconds left, which
    // is two whole days and a part that is not shown.
    reply(8, "10000001,Sara,1,20,300", 1);
    reply(8, "750,1,1700212800,0,", 2);
    frame();
    auto* users = page<admin::M_userManager>();
    EXPECT_EQ(users->userID->text(), "#10000001");
    EXPECT_EQ(users->userName->text(), "Sara");
    EXPECT_EQ(users->userCoin->text(), "موجودی سکه : 750");
    EXPECT_EQ(users->userVip->text(), "مدت اشتراک : 2");

    // The VIP field stays empty, which is allowed: the request keeps its place with a trailing
    // comma, "500,".
    users->coinNeedMore->setText("۵۰۰");
    users->addMoreFinForClient();
    users->coinNeedMore->setText("50O");
    users->addMoreFinForClient();  // refused: a letter among the digits
    frame();
    EXPECT_EQ(Only(taken(), 3007),
              (std::vector<Request>{{3007, WithToken("09120000001,500,"), 0}}));
    EXPECT_EQ(users->vipNeedMore->text(), "");
}

TEST_F(ConsoleRig, TheLedgerRowShowsReasonDateMarkAndColour) {
    open(admin::kUsersSceneName);
    // A ledger row is kind, time, old value and new value. Kind 16 is a labelled decrease; 29 has
    // no label and counts as a raise, so its row shows an empty reason and a plus.
    reply(3002, "16,1710880200,500,400|29,1710880200,400,450|");
    frame();
    auto* users = page<admin::M_userManager>();
    ASSERT_EQ(users->ledger->rowCount(), 2u);
    auto* lower = dynamic_cast<admin::BlancedUserItem*>(users->ledger->rows()[0]);
    auto* raise = dynamic_cast<admin::BlancedUserItem*>(users->ledger->rows()[1]);
    EXPECT_EQ(lower->typeBlanced->text(), "کاهش سکه تغییر نام");
    EXPECT_EQ(lower->StatusMark->text(), "-");
    EXPECT_EQ(lower->baseBox->tint(), (ui::Color{212, 60, 39, 100}));
    EXPECT_EQ(raise->typeBlanced->text(), "");
    EXPECT_EQ(raise->StatusMark->text(), "+");
    EXPECT_EQ(raise->baseBox->tint(), (ui::Color{22, 101, 109, 100}));
    // The expected text comes from the same function with its default zone, so this checks only
    // that the row passes on its time. The dates themselves are tested with the console's texts.
    EXPECT_EQ(lower->timeBlanced->text(), admin::SolarDateText(1710880200));
    EXPECT_EQ(lower->oldValueBlanced->text(), "500");
}

TEST_F(ConsoleRig, TheNamesPageListsRenamesAndForbids) {
    open(admin::kNamesSceneName);
    EXPECT_EQ(Only(taken(), 3004), (std::vector<Request>{{3004, console_test::kToken, 0}}));
    // The middle row has no user id and is skipped, leaving two rows.
    reply(3004, "u1,Bad|,Nobody|u2,Worse|");
    frame();
    auto* names = page<admin::M_ForbenNameManager>();
    ASSERT_EQ(names->alerts->rowCount(), 2u);
    auto* first = dynamic_cast<admin::AlertNameUserItem*>(names->alerts->rows()[0]);
    EXPECT_EQ(first->userID->text(), "#u1");
    first->ChangeAndDelete();
    names->addForbiddenName();  // empty: the token and an empty name
    names->forbiddenName->setText("Rude");
    names->addForbiddenName();
    names->forbiddenName->setText("a,b");
    names->addForbiddenName();  // refused
    frame();
    const auto sent = taken();
    EXPECT_EQ(Only(sent, 3005), (std::vector<Request>{{3005, WithToken("u1"), 0}}));
    // `WithToken("")` would give the token without a comma, so the request for an empty name is
    // spelled out here. The refused "a,b" adds no third request.
    EXPECT_EQ(Only(sent, 3006),
              (std::vector<Request>{{3006, std::string(console_test::kToken) + ",", 0},
                                    {3006, WithToken("Rude"), 0}}));
}

TEST_F(ConsoleRig, TheLiveRoomsRefreshEveryThreeSecondsAndReplaceTheirRows) {
    open(admin::kGamesSceneName);
    EXPECT_EQ(Only(taken(), 3017).size(), 1u);
    // Six seconds at one refresh every three give two more requests; the one sent on opening was
    // already taken above.
    runFor(6.0);
    EXPECT_EQ(Only(taken(), 3017).size(), 2u);
    auto* games = page<admin::M_gameManager>();
    reply(3017, "R1;a,b,c,d,e|R2;f,g");
    frame();
    ASSERT_EQ(games->games->rowCount(), 2u);
    auto* second = dynamic_cast<admin::ItemOnlineGame*>(games->games->rows()[1]);
    EXPECT_EQ(second->roomID->text(), "R2");
    std::vector<std::string> seats;
    for (const ui::Text* seat : second->userIDs)
        seats.push_back(seat->text());
    // A room with two players still has five seats on its row, and the unused ones are blank.
    EXPECT_EQ(seats, (std::vector<std::string>{"f", "g", "", "", ""}));
    runFor(3.0);
    // An empty reply is a valid answer meaning no live rooms, so it must clear the rows of the
    // previous list.
    reply(3017, "");
    frame();
    EXPECT_EQ(games->games->rowCount(), 0u);
}

}  // namespace
