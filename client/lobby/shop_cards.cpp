// The shop's cards: the server's prices and selection written into the catalogue,
// then drawn; the previews a cosmetic card opens.
#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/shop_controller.h"

namespace lobby {

using client::Connection;
using client::ParseInt32;
using client::ParseInt64;
using client::SplitFields;

namespace {

// The result of find is dereferenced unchecked, so the card must already hold a text of that name;
// a path such as "precentBox/offPercentTxt" reaches a nested one.
ui::Text& textOf(ui::Widget& card, const char* name) {
    return *card.find<ui::Text>(name);
}

/// The price rows of a pack card, and its old price and percent when discounted.
void drawPrice(ui::Widget& card, const PackStruct& pack) {
    // Compared as text: "0" is also the catalogue's starting value, so a pack the server has not
    // priced shows no old price and no percent box.
    const bool discounted = pack.offPercent != "0";
    card.find("itemPriceBig")->setVisible(discounted);
    card.find("precentBox")->setVisible(discounted);
    if (discounted) {
        textOf(card, "itemPriceBig").setText(pack.priceBig + " تومان ");
        textOf(card, "precentBox/offPercentTxt").setText(pack.offPercent + " درصد");
    }
    textOf(card, "itemPriceBuy").setText(pack.priceBuy + " تومان ");
}

// Returns null for an unknown id. The pointer leads into the vector, so it holds only as long as
// the vector is not changed.
const CosmeticStruct* byId(const std::vector<CosmeticStruct>& items, int id) {
    for (const auto& item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

}  // namespace

// Reads one offer, adds it to the repository and redraws the offer section from the whole list.
// The reply "-1" and a row of fewer than 11 fields change nothing. Numbers that do not read become
// 0 and do not reject the offer.
void ShopController::InitOffer(const std::string& data) {
    if (data == "-1")
        return;
    const auto fields = SplitFields(data, ',');
    if (fields.size() < 11)
        return;
    OfferStruct offer;
    offer.name = fields[2];
    offer.avatarName = fields[3];
    offer.coinCount = ParseInt32(fields[4]).value_or(0);
    offer.vipDate = ParseInt32(fields[5]).value_or(0);
    offer.dateExpiret = fields[6];
    offer.priceBuy = fields[7];
    offer.priceBig = fields[8];
    offer.offPercent = DiscountPercent(fields[7], fields[8]);
    offer.status = ParseInt32(fields[10]).value_or(0);
    repositoryShop_.offers.push_back(offer);
    const Connection* connection = Connection::Instance();
    // With no connection the time counts as 0, so any offer with a positive expiry passes as live
    // below.
    const std::int64_t now =
        connection != nullptr ? ParseInt64(connection->serverUnixTime).value_or(0) : 0;
    for (const OfferStruct& o : repositoryShop_.offers) {
        // An offer added above keeps the struct's id 1 and type 1, so for it the expiry decides.
        // The comparison is strict: with expiry 1000 it is live at 999 and over at 1000.
        const bool live = o.id == 1 && o.type == 1 && now < ParseInt64(o.dateExpiret).value_or(0);
        if (live) {
            for (auto& old : w_.offerLocationList->children())
                old->destroy();
            ui::Widget& card = AddOfferCard(*w_.offerLocationList);
            textOf(card, "itemPriceBuy").setText(o.priceBuy + " تومان ");
            textOf(card, "itemPriceBig").setText(o.priceBig + " تومان ");
            textOf(card, "itemVip").setText(std::to_string(o.vipDate) + " روز ");
            textOf(card, "itemCoin").setText(std::to_string(o.coinCount) + " سکه ");
            textOf(card, "itemOff").setText(o.offPercent + "% تخفیف ویژه");
            textOf(card, "itemName").setText(o.name);
            // The avatar name is really an index into the connection's avatar pictures. If it is
            // not a number or lies outside that list, the card keeps the picture it was built
            // with.
            const auto avatar = ParseInt32(o.avatarName);
            if (connection != nullptr && avatar && *avatar >= 0 &&
                static_cast<std::size_t>(*avatar) < connection->avatarImg.size())
                card.find<ui::Image>("itemAvatar")->setPictureKey(connection->avatarImg[*avatar]);
            // The card that held the previous timer label has just been destroyed, so the pointer
            // must move to the new label before the timer is drawn again.
            offerTimer_ = &textOf(card, "itemTimer");
            offerExpiry_ = o.dateExpiret;
            // Drawn at once, so the label does not wait for the next tick in update.
            drawOfferTimer();
        }
        // The last offer of the list decides whether the section shows.
        w_.sectionButtons[0]->setVisible(live);
    }
}

// Counts down against the server's time rather than the local clock. It does nothing until an
// offer card has given it a label, so update may call it at any moment.
void ShopController::drawOfferTimer() {
    const Connection* connection = Connection::Instance();
    if (offerTimer_ == nullptr || connection == nullptr)
        return;
    offerTimer_->setText(OfferCountdownText(ParseInt64(offerExpiry_).value_or(0) -
                                            ParseInt64(connection->serverUnixTime).value_or(0)));
}

// Writes prices into packs that already exist; an id not in the catalogue is ignored, and packs
// the reply leaves out keep their values. Fields are id, name, price, old price, and the percent
// is worked out from the last two.
void ShopController::readPacks(std::vector<PackStruct>& packs, const std::string& data) {
    for (const auto& row : SplitFields(data, '|')) {
        const auto fields = SplitFields(row, ',');
        if (fields.size() < 4)
            continue;
        const auto id = ParseInt32(fields[0]);
        for (PackStruct& pack : packs) {
            if (!id || pack.id != *id)
                continue;
            pack.name = fields[1];
            pack.priceBuy = fields[2];
            pack.priceBig = fields[3];
            pack.offPercent = DiscountPercent(fields[2], fields[3]);
        }
    }
}

// Prices must be stored before the redraw, since InitScreen reads only the repository.
void ShopController::updateRepositoryShopCoins(const std::string& data) {
    readPacks(repositoryShop_.coins, data);
    InitScreen(1);
}

void ShopController::updateRepositoryShopVips(const std::string& data) {
    readPacks(repositoryShop_.vips, data);
    InitScreen(2);
}

// Rebuilds one pack list from the repository; type 1 means coins and any other value VIP. It also
// ends the waiting state that start began, so whichever pack reply comes first lifts it.
void ShopController::InitScreen(int type) {
    if (Connection* connection = Connection::Instance())
        connection->Waiting(false);
    const bool coins = type == 1;
    ui::Widget& list = coins ? *w_.coinLocationList : *w_.vipLocationList;
    for (auto& old : list.children())
        old->destroy();
    const auto& packs = coins ? repositoryShop_.coins : repositoryShop_.vips;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const PackStruct& pack = packs[i];
        ui::Button& card = AddShopCard(list, i);
        card.find<ui::Image>("itemSprite")->setPictureKey(pack.sprite);
        // The server sends only the amount as the name; the unit, coins or days, is added here.
        textOf(card, "itemName").setText(pack.name + (coins ? " سکه " : " روز "));
        if (!coins)
            card.setPictureKey("ui/vip_card");
        drawPrice(card, pack);
    }
}

// Marks the catalogue items the server offers today and stores their price and badge. It only sets
// mustSeen and never resets it, so items marked by an earlier reply stay marked.
void ShopController::readToday(std::vector<CosmeticStruct>& items, ui::Widget& section,
                               const std::string& data) {
    for (const auto& row : SplitFields(data, '|')) {
        const auto fields = SplitFields(row, ',');
        if (fields.size() <= 2)
            continue;
        // A row of three fields is enough to reveal the section's button, even if its id matches
        // nothing in the catalogue.
        section.setVisible(true);
        const auto id = ParseInt32(fields[0]);
        for (CosmeticStruct& item : items) {
            if (!id || item.id != *id)
                continue;
            item.mustSeen = true;
            item.priceBuy = fields[1];
            item.promote = ParseInt32(fields[2]).value_or(0) == 1;
        }
    }
}

void ShopController::drawCosmetics(const std::vector<CosmeticStruct>& items, ui::Widget& list) {
    for (auto& old : list.children())
        old->destroy();
    // Counts drawn cards, not catalogue entries, so skipped items leave no gap: if only ids 1 and
    // 4 are offered, they get indexes 0 and 1.
    std::size_t index = 0;
    for (const CosmeticStruct& item : items) {
        if (!item.mustSeen)
            continue;
        ui::Button& card = AddShopCard(list, index++);
        card.find<ui::Image>("itemSprite")->setPictureKey(item.sprite);
        card.find("newItem")->setVisible(item.promote);
        textOf(card, "itemName").setText(item.name);
        // A card back shows "view" in place of a price; its price appears in the preview. Stickers
        // say "buy with" the price, and environments show the price alone.
        const std::string price = item.type == kBackCartType ? std::string("مشاهده")
                                  : item.type == kStickerType ? "خرید با " + item.priceBuy + " سکه"
                                                              : item.priceBuy + " سکه ";
        textOf(card, "itemPriceBuy").setText(price);
        // Type and id are copied into the click handler, which looks the item up again through
        // Choose, so it holds no reference into the list.
        const int type = item.type;
        const int id = item.id;
        card.setOnClick([this, type, id] { Choose(type, id); });
    }
}

// Marks first and draws second, because drawCosmetics skips whatever is not marked. The
// environment and sticker handlers follow the same order with their own list and section button.
void ShopController::ShopNeedBacCartListId(const std::string& data) {
    readToday(repositoryShop_.backCarts, *w_.sectionButtons[4], data);
    drawCosmetics(repositoryShop_.backCarts, *w_.backCartLocationList);
}

void ShopController::ShopNeedEnvironmentListId(const std::string& data) {
    readToday(repositoryShop_.ens, *w_.sectionButtons[5], data);
    drawCosmetics(repositoryShop_.ens, *w_.enLocationList);
}

void ShopController::ShopNeedStickerListId(const std::string& data) {
    readToday(repositoryShop_.stickers, *w_.sectionButtons[3], data);
    drawCosmetics(repositoryShop_.stickers, *w_.stickerLocationList);
}

// Opens the preview for one item. The selection is stored first and outlives this call: StartBuy
// reads it to know what to order, and HandleAfterBuy to know which picture to animate.
void ShopController::Choose(int type, int id) {
    _selectedType = type;
    _selectedId = id;
    // Any type other than card back or environment is looked up among the stickers, and the
    // preview below is chosen by the same rule.
    const std::vector<CosmeticStruct>& items = type == kBackCartType ? repositoryShop_.backCarts
                                               : type == kEnvironmentType
                                                   ? repositoryShop_.ens
                                                   : repositoryShop_.stickers;
    const CosmeticStruct* item = byId(items, id);
    if (item == nullptr)
        return;
    PreviewWidgets& preview = type == kBackCartType      ? w_.cartPreview
                              : type == kEnvironmentType ? w_.enPreview
                                                         : w_.ConfirmBuy;
    if (type != kStickerType)
        settings_.sound.Play("selectCart");
    const char* kind = type == kBackCartType ? " کارت " : type == kEnvironmentType ? " محیط " : "";
    preview.name->setText(kind + item->name);
    preview.price->setText("خرید با " + item->priceBuy + " سکه");
    preview.picture->setPictureKey(item->sprite);
    // Shown last, once name, price and picture belong to the new item.
    preview.box->setVisible(true);
}

}  // namespace lobby
