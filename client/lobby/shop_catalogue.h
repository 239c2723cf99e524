// `RepositoryShop`: the fixed part of the shop's catalogue (ids, names, pictures)
// into which the server's prices, discounts, today's selection and badges are
// written. Environments and card backs are held in id order from id 1, so entry k
// holds id k + 1.
#pragma once

#include <string>
#include <vector>

namespace lobby {

/// A coin pack (type 1) or a VIP pack (type 2).
struct PackStruct {
    int id = 0;
    int type = 1;
    std::string name;  // the coin amount or VIP days, from the server
    std::string sprite;
    std::string priceBuy;  // toman
    std::string priceBig;  // before the discount
    std::string offPercent = "0";
};

struct OfferStruct {
    int id = 1;
    int type = 1;
    std::string name;
    std::string avatarName;
    int coinCount = 0;
    int vipDate = 0;
    std::string dateExpiret;  // Unix seconds
    std::string priceBuy, priceBig, offPercent;
    int status = 0;
};

/// An environment (type 4), a card back (type 5) or a sticker (type 7).
struct CosmeticStruct {
    int id = 0;
    int type = 0;
    std::string name;
    std::string sprite;
    std::string priceBuy;   // coins
    bool mustSeen = false;  // offered today
    bool promote = false;   // the "new" badge
};

struct RepositoryShop {
    std::vector<PackStruct> coins;
    std::vector<PackStruct> vips;
    std::vector<OfferStruct> offers;
    std::vector<CosmeticStruct> ens;
    std::vector<CosmeticStruct> backCarts;
    std::vector<CosmeticStruct> stickers;
};

/// The shop item types of a cosmetic.
inline constexpr int kEnvironmentType = 4;
inline constexpr int kBackCartType = 5;
inline constexpr int kStickerType = 7;

/// The build's catalogue: four coin packs, three VIP packs, three environments,
/// five card backs and twelve stickers.
RepositoryShop DefaultRepositoryShop();

}  // namespace lobby
