// The shop caches' lookups and the configured pack entries.
#include "server/services/storage/shop_cache.h"

#include <utility>

#include "server/services/storage/shop_item_type.h"

const std::vector<int>* ShopCache::listedIdsOf(int kind) const {
    switch (static_cast<ShopItemType>(kind)) {
        case ShopItemType::backCart:
            return &backCartMustShownToday;
        case ShopItemType::environment:
            return &environmentMustShownToday;
        case ShopItemType::sticker:
            return &stickerMustShownToday;
        default:
            return nullptr;
    }
}

std::vector<int>* ShopCache::listedIdsOf(int kind) {
    return const_cast<std::vector<int>*>(std::as_const(*this).listedIdsOf(kind));
}

const ItemShop* ShopCache::findItem(int id, int kind) const {
    for (const ItemShop& item : itemShops) {
        if (item.id == id && item.type == kind)
            return &item;
    }
    return nullptr;
}

std::vector<ItemPaymentShop> ConfiguredPaymentPacks() {
    // The numbers stay 0 until the first reload copies them from the stored rows,
    // which the operator keeps in this same order.
    const int coins = KindCode(ShopItemType::coinPack);
    const int vip = KindCode(ShopItemType::vipPack);
    return {
        {1, coins, "بسته سکه ۱", 0, 0, 0},
        {2, coins, "بسته سکه ۲", 0, 0, 0},
        {3, coins, "بسته سکه ۳", 0, 0, 0},
        {4, coins, "بسته سکه ۴", 0, 0, 0},
        {5, vip, "بسته وی‌آی‌پی ۱", 0, 0, 0},
        {6, vip, "بسته وی‌آی‌پی ۲", 0, 0, 0},
        {7, vip, "بسته وی‌آی‌پی ۳", 0, 0, 0},
    };
}
