/*
 * Builds both halves of the shop up front, then shows and loads only the one that the connection's
 * LoadShopType picks. Each half sends one request; the replies come back through the ShopPage
 * methods, which parse the text and add one editor row per entry to the matching list. The lists
 * get their look and their row factories from the helpers below.
 */
#include "admin/pages/m_shop.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace admin {

namespace style = lobby::style;
using protocol::NetMsg_Main;

namespace {

// Places the title above the list: for a list at y 130 it stands at 90 and is 36 high, leaving a
// gap of 4. The returned reference is what awake() keeps for filling the list later.
ui::ScrollList& AddList(ui::Widget& box, const char* name, const char* title, ui::Rect rect,
                        std::function<std::unique_ptr<ui::Widget>()> rowTemplate) {
    lobby::AddLabel(box, std::string(name) + "Title", title, {rect.x, rect.y - 40, rect.w, 36},
                    style::kBodySize, style::kGold);
    auto& list = box.add<ui::ScrollList>(name);
    list.setRect(rect.x, rect.y, rect.w, rect.h);
    list.setSpacing(6);
    list.setRowTemplate(std::move(rowTemplate));
    return list;
}

template <class Row, class... Args>
std::function<std::unique_ptr<ui::Widget>()> RowsOf(Args... args) {
    // The arguments are copied because the factory is handed to a list and used after this
    // function has returned. With ShopItemRow and 5 it constructs ShopItemRow(5).
    return [args...] { return std::make_unique<Row>(args...); };
}

}  // namespace

void M_shop::awake() {
    if (!RegisterPage<ShopPage>(this, *this))
        return;
    buildFrame("فروشگاه");
    ui::Widget& root = canvas().root();
    activeShopBox = &root.add<ui::Widget>("activeShopBox");
    activeShopBox->setFillParent(true);
    carts = &AddList(*activeShopBox, "Carts", "پشت کارت", {860, 130, kItemRowWidth, 500},
                     RowsOf<ShopItemRow>(5));
    ens = &AddList(*activeShopBox, "Ens", "محیط بازی", {440, 130, kItemRowWidth, 500},
                   RowsOf<ShopItemRow>(4));
    stickers = &AddList(*activeShopBox, "Stickers", "استیکر", {20, 130, kItemRowWidth, 500},
                        RowsOf<ShopItemRow>(7));

    paymentShopBox = &root.add<ui::Widget>("paymentShopBox");
    paymentShopBox->setFillParent(true);
    coins = &AddList(*paymentShopBox, "Coins", "بسته سکه", {660, 130, kPackRowWidth, 230},
                     RowsOf<PaymentItemRow>());
    vips = &AddList(*paymentShopBox, "Vips", "بسته اشتراک", {20, 130, kPackRowWidth, 230},
                    RowsOf<PaymentItemRow>());
    offers = &AddList(*paymentShopBox, "Offers", "پیشنهاد ویژه", {20, 420, kOfferRowWidth, 210},
                      RowsOf<OfferRow>());
    // Both stay hidden until start() picks one. All six lists exist by now, whichever half is
    // shown.
    activeShopBox->setActive(false);
    paymentShopBox->setActive(false);
}

void M_shop::start() {
    const M_connection* c = connection();
    // Only the value 1 selects the items. A null connection falls to the packs half, whose request
    // then sends nothing.
    if (c != nullptr && c->LoadShopType == 1) {
        RequestItemShopFromServer();
        activeShopBox->setActive(true);
    } else {
        paymentShopBox->setActive(true);
        RequestPeymentItemShopFromServer();
    }
}

void M_shop::onDestroy() {
    client::SceneRegistry<ShopPage>::Unregister(this);
}

void M_shop::RequestItemShopFromServer() {
    // One request, three awaited replies: cards, environments and stickers arrive under their own
    // messages and go to their own lists.
    if (M_connection* c = connection())
        c->SendForPage<ShopPage>(NetMsg_Main::getShopItem, {},
                                 {{NetMsg_Main::M_shopListOfCarts},
                                  {NetMsg_Main::M_shopListOfEns},
                                  {NetMsg_Main::M_shopListOfStickers}});
}

void M_shop::RequestPeymentItemShopFromServer() {
    if (M_connection* c = connection())
        c->SendForPage<ShopPage>(NetMsg_Main::getShopItemPayment, {},
                                 {{NetMsg_Main::getShopItemPayment, 3}});
}

void M_shop::fillItems(ui::ScrollList& list, const std::string& data,
                       const std::vector<CataloguePicture>& catalogue) {
    for (const ShopItem& item : ReadShopItems(data))
        list.addRow<ShopItemRow>().fill(item, catalogue);
}

void M_shop::M_shopListOfCarts(const std::string& data) {
    fillItems(*carts, data, catalogues_.backCarts);
}

void M_shop::M_shopListOfEns(const std::string& data) {
    fillItems(*ens, data, catalogues_.enList);
}

void M_shop::M_shopListOfStickers(const std::string& data) {
    // Stickers go without a picture catalogue, so their rows receive an empty one.
    fillItems(*stickers, data, {});
}

void M_shop::getShopItemPayment(const std::string& data, int handler) {
    // handler tells the lists apart: 1 fills coins, 2 vips, 3 offers; another value changes
    // nothing.
    if (handler == 1 || handler == 2) {
        ui::ScrollList& list = handler == 1 ? *coins : *vips;
        for (const ShopItem& pack : ReadPacks(data, handler))
            list.addRow<PaymentItemRow>().fill(pack);
    } else if (handler == 3) {
        for (const ShopItemOffer& offer : ReadOffers(data))
            offers->addRow<OfferRow>().fill(offer);
    }
}

}  // namespace admin
