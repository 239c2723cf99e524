// The shop's in-memory caches: what the lobby lists (codes 41, 52, 23), what code 21
// sells, and the lobby slides (code 27).
//
// `Mongo::syncData` rebuilds them from "0-Shop" and the server-information
// document; between two reloads nothing else changes them, so the lobby is served
// from memory and only the buyer's own records are read from the database.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <string>
#include <vector>

/// A coin-priced item of "0-Shop" (kinds 4, 5 and 7), listed or not.
struct ItemShop {
    int id = 0;        // the item id
    int type = 0;      // ShopItemType 4, 5 or 7
    int priceBuy = 0;  // price in coins; never negative (refused when loaded)
    int promote = 0;   // 1 = marked as new
};

/// A coin or VIP pack, priced in toman. `id`, `type` and `name` are configured;
/// a reload refreshes only the three numbers.
struct ItemPaymentShop {
    int id = 0;
    int type = 0;  // 1 coin pack, 2 VIP pack
    std::string name;
    int value = 0;     // coins or VIP days in the pack
    int priceBuy = 0;  // price in toman
    int bigBuy = 0;    // the former price, shown struck through
};

/// A special offer (kind 3), priced in toman.
struct OfferStruct {
    int id = 0;
    int type = 0;
    std::string name;
    std::string avatarName;  // the id of the avatar in the offer
    int coinCount = 0;
    int vipDate = 0;          // VIP days in the offer
    std::string dateExpiret;  // Unix seconds when the offer ends
    std::string priceBuy;     // toman
    std::string priceBig;     // the former price
    int offPercent = 0;
    int status = 0;  // 1 = on offer
};

/// A lobby slide.
struct SliderStruct {
    std::string imageUrl;
    int openType = 0;  // 1 a tap opens the shop, 2 a tap opens `openUrl`
    std::string openUrl;
};

/// The packs the server is configured with: ids, kinds and display names. The
/// stored rows of "itemPaymentShop" are paired with them by position.
std::vector<ItemPaymentShop> ConfiguredPaymentPacks();

struct ShopCache {
    /// Every loaded "0-Shop" item of kinds 5, 4 and 7 (in this order of kinds, each
    /// kind in store order), whatever its status.
    std::vector<ItemShop> itemShops;
    /// The ids the shop lists (status 1), per kind, in store order.
    std::vector<int> backCartMustShownToday;
    std::vector<int> environmentMustShownToday;
    std::vector<int> stickerMustShownToday;
    /// The configured packs; row i of the stored packs refreshes entry i.
    std::vector<ItemPaymentShop> itemPaymentShop = ConfiguredPaymentPacks();
    std::vector<OfferStruct> offers;
    std::vector<SliderStruct> slides;

    /// The listed ids of kind 5, 4 or 7; nullptr for any other kind.
    const std::vector<int>* listedIdsOf(int kind) const;
    std::vector<int>* listedIdsOf(int kind);
    /// The first loaded item with this id and kind, or nullptr.
    const ItemShop* findItem(int id, int kind) const;
};
