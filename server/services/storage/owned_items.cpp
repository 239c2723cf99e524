/*
 * Maps a kind number to the matching list inside a profile-values record and tests membership by
 * linear search. The returned pointer reaches into the caller's record and must not outlive it.
 */
#include "server/services/storage/owned_items.h"

#include <algorithm>

#include "server/services/storage/shop_item_type.h"

std::vector<int>* OwnedListOf(Model_Values& owned, int kind) {
    switch (static_cast<ShopItemType>(kind)) {
        case ShopItemType::environment:
            return &owned.boughtEnvironment;
        case ShopItemType::backCart:
            return &owned.boughtBackCart;
        case ShopItemType::modelCart:
            return &owned.boughtModelCart;
        case ShopItemType::sticker:
            return &owned.boughtSticker;
        // Kind 8 is kept under the banner name.
        case ShopItemType::avatar:
            return &owned.boughtBanner;
        default:
            return nullptr;
    }
}

// The cast writes nothing: the other overload only takes an address.
const std::vector<int>* OwnedListOf(const Model_Values& owned, int kind) {
    return OwnedListOf(const_cast<Model_Values&>(owned), kind);
}

bool Holds(const std::vector<int>& list, int item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
