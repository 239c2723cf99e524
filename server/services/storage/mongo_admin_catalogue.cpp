// The console's side of the catalogue priced in toman: the lists of packs and offers
// (read from the caches) and the edits of their rows in the server-information
// document. The lobby sees an edit after the next `syncData`.
#include <string>

#include "protocol/fields.h"
#include "server/services/storage/catalogue_rows.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace {

using catalogue_rows::CellText;
using catalogue_rows::Row;
using catalogue_rows::SetCell;

// Lists packs and offers from the parsed `shopCache`, but edits them as rows of text cells in the
// stored server-information document. A listing takes its values from the cache and only the row
// count from the document. An edit rewrites the matching rows and replaces the whole document
// without touching the cache, so the lists here also show the old values until the cache is
// refreshed.
std::size_t StoredRowCount(const std::optional<record_fields::Rows>& rows) {
    return rows ? rows->size() : 0;
}

}  // namespace

std::string MongoAdmin::PackRowsOfKind(int kind) {
    const std::optional<Model_ServerInformations> info = ReturnServerInformations();
    // No record or no pack table counts as 0 rows, so the result is "" even while the cache still
    // holds packs.
    const std::size_t rows = info ? StoredRowCount(info->itemPaymentShop) : 0;
    std::string text;
    // Both bounds are needed because cache and document can differ in length: 5 stored and 3
    // cached rows stop at 3, 2 stored and 3 cached stop at 2. The bound covers packs of every
    // kind, and the kind is tested afterwards.
    for (std::size_t i = 0; i < rows && i < shopCache.itemPaymentShop.size(); ++i) {
        const ItemPaymentShop& pack = shopCache.itemPaymentShop[i];
        if (pack.type != kind)
            continue;
        text += std::to_string(pack.id) + "," + protocol::WithoutSeparators(pack.name) + "," +
                std::to_string(pack.value) + "," + std::to_string(pack.priceBuy) + "," +
                std::to_string(pack.bigBuy) + "|";
    }
    return text;
}

std::string MongoAdmin::FindShopItemCoins() {
    return PackRowsOfKind(KindCode(ShopItemType::coinPack));
}

std::string MongoAdmin::FindShopItemVips() {
    return PackRowsOfKind(KindCode(ShopItemType::vipPack));
}

std::string MongoAdmin::FindShopItemOffers() {
    const std::optional<Model_ServerInformations> info = ReturnServerInformations();
    const std::size_t rows = info ? StoredRowCount(info->offers) : 0;
    std::string text;
    for (std::size_t i = 0; i < rows && i < shopCache.offers.size(); ++i) {
        const OfferStruct& offer = shopCache.offers[i];
        // Offer prices are text, unlike the numeric pack prices, so they are cut of separators as
        // well; a price of "1,000" would otherwise split in two and shift every later field.
        text += std::to_string(offer.id) + "," + protocol::WithoutSeparators(offer.name) + "," +
                protocol::WithoutSeparators(offer.avatarName) + "," +
                std::to_string(offer.coinCount) + "," + std::to_string(offer.vipDate) + "," +
                protocol::WithoutSeparators(offer.dateExpiret) + "," +
                protocol::WithoutSeparators(offer.priceBuy) + "," +
                protocol::WithoutSeparators(offer.priceBig) + "," +
                std::to_string(offer.offPercent) + "," + std::to_string(offer.status) + "|";
    }
    return text;
}

void MongoAdmin::EditeItemShopPaymnet(const std::string& itemID, const std::string& itemType,
                                      const std::string& itemPrice, const std::string& itemPriceBig,
                                      const std::string& value) {
    std::optional<Model_ServerInformations> info = ReturnServerInformations();
    if (!info || !info->itemPaymentShop)
        return;
    for (Row& row : *info->itemPaymentShop) {
        // Cells are compared as text, so "05" does not match "5". The kind is compared too, which
        // keeps a coin pack and a VIP pack with the same id apart.
        if (CellText(row, 0) != itemID || CellText(row, 1) != itemType)
            continue;
        // The cell order differs from the parameter order: value, then price, then former price.
        // Cell 2 keeps its text.
        SetCell(row, 3, value);
        SetCell(row, 4, itemPrice);
        SetCell(row, 5, itemPriceBig);
    }
    // The empty filter names no particular record, so this relies on the first stored one being
    // the record read above. It is written even when no row matched.
    serverInformations.replaceOne({}, *info);
}

void MongoAdmin::EditeItemShopPaymnetOffer(const std::string& itemID, const std::string& name,
                                           const std::string& avatarName,
                                           const std::string& coinCount, const std::string& vipDate,
                                           const std::string& dateExpiret,
                                           const std::string& priceBuy, const std::string& priceBig,
                                           const std::string& offerStatus) {
    std::optional<Model_ServerInformations> info = ReturnServerInformations();
    if (!info || !info->offers)
        return;
    for (Row& row : *info->offers) {
        // Only the id is compared here, and the loop does not stop at the first match, so rows
        // sharing an id all get the same values.
        if (CellText(row, 0) != itemID)
            continue;
        // Columns 1 (the kind) and 3 stay; the discount is cleared.
        SetCell(row, 2, name);
        SetCell(row, 4, avatarName);
        SetCell(row, 5, coinCount);
        SetCell(row, 6, vipDate);
        SetCell(row, 7, dateExpiret);
        SetCell(row, 8, priceBuy);
        SetCell(row, 9, priceBig);
        SetCell(row, 10, "0");
        SetCell(row, 11, offerStatus);
    }
    serverInformations.replaceOne({}, *info);
}
