/*
 * Fills the shop's starting catalogue with ids, pictures and the cosmetic names fixed in the
 * client. Prices start empty and cosmetics start unmarked, so no cosmetic card is drawn until a
 * server reply marks it.
 */
#include "client/lobby/shop_catalogue.h"

namespace lobby {

RepositoryShop DefaultRepositoryShop() {
    RepositoryShop shop;
    for (int id = 1; id <= 4; ++id)
        shop.coins.push_back({id, 1, "", "ui/coin_pack_" + std::to_string(id), "", "", "0"});
    for (int id = 1; id <= 3; ++id)
        shop.vips.push_back({id, 2, "", "ui/vip", "", "", "0"});
    const char* const ens[] = {"جنگل", "صحرا", "دریا"};
    // Ids start at 1 and the names at index 0: id 2 takes ens[1].
    for (int id = 1; id <= 3; ++id)
        shop.ens.push_back(
            {id, kEnvironmentType, ens[id - 1], "ui/env_" + std::to_string(id), "", false, false});
    const char* const backs[] = {"جهنمی", "طلایی", "مرگ", "مار", "یخی"};
    for (int id = 1; id <= 5; ++id)
        shop.backCarts.push_back(
            {id, kBackCartType, backs[id - 1], "cards/back", "", false, false});
    for (int id = 1; id <= 12; ++id)
        shop.stickers.push_back(
            {id, kStickerType, "", "ui/sticker_" + std::to_string(id), "", false, false});
    return shop;
}

}  // namespace lobby
