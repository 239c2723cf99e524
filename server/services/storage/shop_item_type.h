// `ShopItemType`: the kind of a shop item, shared by the shop, the profile and the
// prizes. Written as decimal text on the wire and in the records.
#pragma once

#include "server/services/layer.h"

enum class ShopItemType : int {
    coinPack = 1,     // coins for toman, listed by code 52
    vipPack = 2,      // VIP days for toman, listed by code 52
    offer = 3,        // a special offer, shown by code 23
    environment = 4,  // table environment, sold for coins
    backCart = 5,     // card back, sold for coins
    modelCart = 6,    // card face model
    sticker = 7,      // sold for coins
    avatar = 8,
};

/// The decimal code of a kind, as the wire and the records write it.
constexpr int KindCode(ShopItemType kind) {
    return static_cast<int>(kind);
}
