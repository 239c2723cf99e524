// The reload of the shop caches and of the live switches.
#include <exception>
#include <string>

#include "engine/log.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/catalogue_rows.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace {

using catalogue_rows::CellText;
using catalogue_rows::Row;

// A cell read as a 32-bit number; the list-only catalogue shows 0 for anything else.
int CellNumber(const Row& row, std::size_t column) {
    return server::ParseInt32(CellText(row, column)).value_or(0);
}

// The coin-priced items of one kind, in store order. An item whose id or price is not
// a whole number, or whose price is negative, is left out: selling it would charge
// nothing or pay the buyer.
void LoadItemsOfKind(MongoSync& db, ShopItemType kind, ShopCache& cache) {
    const int code = KindCode(kind);
    std::vector<int>& listed = *cache.listedIdsOf(code);
    for (const Model_Shop& record : db.shopItem.find(store::Filter().eq("type", code))) {
        const std::optional<std::int32_t> id = server::ParseInt32(record.itemId.value_or(""));
        const std::optional<std::int32_t> price = server::ParseInt32(record.price.value_or(""));
        if (!id || !price || *price < 0) {
            engine::logLine("shop item refused: kind " + std::to_string(code) + ", id \"" +
                            record.itemId.value_or("") + "\", price \"" +
                            record.price.value_or("") + "\"");
            continue;
        }
        cache.itemShops.push_back(ItemShop{*id, code, *price, record.isNew});
        if (record.status == 1)
            listed.push_back(*id);
    }
}

void LoadSlides(const Model_ServerInformations& info, ShopCache& cache) {
    for (const Row& row : info.slides.value_or(record_fields::Rows{}))
        cache.slides.push_back(
            SliderStruct{CellText(row, 0), CellNumber(row, 1), CellText(row, 2)});
}

void LoadOffers(const Model_ServerInformations& info, ShopCache& cache) {
    // Column 3 is not used by the server.
    for (const Row& row : info.offers.value_or(record_fields::Rows{})) {
        cache.offers.push_back(OfferStruct{CellNumber(row, 0), CellNumber(row, 1), CellText(row, 2),
                                           CellText(row, 4), CellNumber(row, 5), CellNumber(row, 6),
                                           CellText(row, 7), CellText(row, 8), CellText(row, 9),
                                           CellNumber(row, 10), CellNumber(row, 11)});
    }
}

void RefreshPacks(const Model_ServerInformations& info, ShopCache& cache) {
    // Rows and configured entries are paired by position; the entry keeps its id,
    // kind and name. Columns 0 to 2 are not read.
    const record_fields::Rows rows = info.itemPaymentShop.value_or(record_fields::Rows{});
    for (std::size_t i = 0; i < rows.size() && i < cache.itemPaymentShop.size(); ++i) {
        ItemPaymentShop& pack = cache.itemPaymentShop[i];
        pack.value = CellNumber(rows[i], 3);
        pack.priceBuy = CellNumber(rows[i], 4);
        pack.bigBuy = CellNumber(rows[i], 5);
    }
}

}  // namespace

void MongoSync::syncData() {
    // Built aside and taken over whole, so that a store failure half-way leaves the
    // lobby with the previous caches instead of a half-empty shop.
    ShopCache fresh;
    fresh.itemPaymentShop = shopCache.itemPaymentShop;
    std::optional<Model_ServerInformations> info;
    try {
        info = ReturnServerInformations();
        for (ShopItemType kind :
             {ShopItemType::backCart, ShopItemType::environment, ShopItemType::sticker}) {
            LoadItemsOfKind(*this, kind, fresh);
        }
        if (info) {
            LoadSlides(*info, fresh);
            LoadOffers(*info, fresh);
            RefreshPacks(*info, fresh);
        }
    } catch (const std::exception& failure) {
        engine::logLine(std::string("shop caches not reloaded: ") + failure.what());
        return;
    }
    shopCache = std::move(fresh);
    // The storage alone (tools, storage tests) has no server to copy the switches into.
    if (info && linked()) {
        links().host.canPlay = info->canPlay;
        links().host.chanceBot = info->chanceBot;
        links().host.canRate = info->canRate.value_or("");
    }
}
