/*
 * Cuts list replies into typed rows. RowsOf drops rows that are too short, and At and NumberAt
 * then read by position, giving an empty string or 0 for a trailing field a row lacks.
 * ReadLiveRooms does its own cutting because its parts have a second level, split at ";". The
 * positions in each reader are the wire order, so they must change together with the server's.
 */
#include "admin/connection/reply_rows.h"

#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace admin {

namespace {

using Fields = std::vector<std::string>;

/// The rows of `text` with at least `minimum` fields.
std::vector<Fields> RowsOf(std::string_view text, std::size_t minimum) {
    std::vector<Fields> rows;
    // Empty text means no rows whatever SplitFields makes of it; with a minimum of 1, a single
    // empty field would otherwise count as a row.
    if (text.empty())
        return rows;
    for (const std::string& part : protocol::SplitFields(text, '|')) {
        Fields fields = protocol::SplitFields(part, ',');
        if (fields.size() >= minimum)
            rows.push_back(std::move(fields));
    }
    return rows;
}

// Bounds-checked, so readers may ask for more fields than the minimum they gave RowsOf.
std::string At(const Fields& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

int NumberAt(const Fields& fields, std::size_t i) {
    return protocol::ParseInt32(At(fields, i)).value_or(0);
}

}  // namespace

std::vector<LedgerLine> ReadLedgerLines(std::string_view text) {
    std::vector<LedgerLine> lines;
    // Three fields are enough: "8,100,50" is kept, with an empty newValue.
    for (const Fields& f : RowsOf(text, 3))
        lines.push_back({At(f, 0), At(f, 1), At(f, 2), At(f, 3)});
    return lines;
}

std::vector<ShopItem> ReadShopItems(std::string_view text) {
    std::vector<ShopItem> items;
    for (const Fields& f : RowsOf(text, 3)) {
        ShopItem item;
        item.itemId = At(f, 0);
        item.name = At(f, 1);
        item.type = NumberAt(f, 2);
        item.price = At(f, 3);
        item.bigPrice = At(f, 4);
        item.offPercent = NumberAt(f, 5);
        item.status = NumberAt(f, 6);
        item.isNew = NumberAt(f, 7);
        items.push_back(std::move(item));
    }
    return items;
}

// The third field is the value here, where ReadShopItems has the type; the type comes from the
// caller instead. offPercent, status and isNew are not part of these rows and stay 0.
std::vector<ShopItem> ReadPacks(std::string_view text, int type) {
    std::vector<ShopItem> packs;
    for (const Fields& f : RowsOf(text, 3)) {
        ShopItem pack;
        pack.itemId = At(f, 0);
        pack.name = At(f, 1);
        pack.value = At(f, 2);
        pack.price = At(f, 3);
        pack.bigPrice = At(f, 4);
        pack.type = type;
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::vector<ShopItemOffer> ReadOffers(std::string_view text) {
    std::vector<ShopItemOffer> offers;
    // Only the id, name and avatar name are required; later fields fall back to empty or 0, and
    // type keeps its default of 3.
    for (const Fields& f : RowsOf(text, 3)) {
        ShopItemOffer offer;
        offer.id = At(f, 0);
        offer.name = At(f, 1);
        offer.avatarName = At(f, 2);
        offer.coinCount = NumberAt(f, 3);
        offer.vipDate = NumberAt(f, 4);
        offer.dateExpiret = At(f, 5);
        offer.priceBuy = At(f, 6);
        offer.priceBig = At(f, 7);
        offer.offPercent = NumberAt(f, 8);
        offer.status = NumberAt(f, 9);
        offers.push_back(std::move(offer));
    }
    return offers;
}

std::vector<NameAlert> ReadNameAlerts(std::string_view text) {
    std::vector<NameAlert> alerts;
    for (const Fields& f : RowsOf(text, 1)) {
        // The minimum of 1 guarantees that f[0] exists. An id without a name is kept, with the
        // name empty.
        if (!f[0].empty())
            alerts.push_back({f[0], At(f, 1)});
    }
    return alerts;
}

// "12;4,9" gives roomID "12" and users "4", "9" and three empty seats. A part without ";" gives a
// room with no users.
std::vector<LiveRoom> ReadLiveRooms(std::string_view text) {
    std::vector<LiveRoom> rooms;
    if (text.empty())
        return rooms;
    for (const std::string& part : protocol::SplitFields(text, '|')) {
        // Also skips an empty part, such as one left by a closing "|".
        if (part.size() <= 2)
            continue;
        const Fields halves = protocol::SplitFields(part, ';');
        LiveRoom room;
        room.roomID = halves[0];
        const std::string seats = At(halves, 1);
        if (!seats.empty()) {
            const Fields ids = protocol::SplitFields(seats, ',');
            // Bounded by both sizes: ids past the fifth are ignored, and seats without an id stay
            // empty.
            for (std::size_t i = 0; i < ids.size() && i < room.users.size(); ++i)
                room.users[i] = ids[i];
        }
        rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace admin
