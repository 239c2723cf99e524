// The rows of the console's list replies, read as the server writes them: rows cut
// at "|", fields at ","; a row too short to be one is skipped, numbers that do not
// read count as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace admin {

/// One coin-ledger line (reply 3002).
struct LedgerLine {
    std::string type, time, oldValue, newValue;
};
/// Rows of fewer than three fields are skipped.
std::vector<LedgerLine> ReadLedgerLines(std::string_view text);

/// A coin-priced shop item (3010, 3012, 3013) or a coin or VIP pack (3014 parts 1, 2).
struct ShopItem {
    std::string itemId, name, price, bigPrice, value;
    int type = 0, offPercent = 0, status = 0, isNew = 0;
};
/// Rows itemId, name, type, price, bigPrice, offPercent, status, isNew.
std::vector<ShopItem> ReadShopItems(std::string_view text);
/// Rows id, name, value, priceBuy, bigBuy, given `type` (1 coins, 2 VIP days).
std::vector<ShopItem> ReadPacks(std::string_view text, int type);

/// A special offer (3014 part 3).
struct ShopItemOffer {
    std::string id, name, avatarName, dateExpiret, priceBuy, priceBig;
    int type = 3, coinCount = 0, vipDate = 0, offPercent = 0, status = 0;
};
std::vector<ShopItemOffer> ReadOffers(std::string_view text);

/// A reported name (3004): rows whose user id is empty are skipped.
struct NameAlert {
    std::string userID, name;
};
std::vector<NameAlert> ReadNameAlerts(std::string_view text);

/// A live room (3017) with the ids of its first five seats; missing seats stay empty.
struct LiveRoom {
    std::string roomID;
    std::array<std::string, 5> users;
};
/// Parts of two characters or fewer are skipped.
std::vector<LiveRoom> ReadLiveRooms(std::string_view text);

}  // namespace admin
