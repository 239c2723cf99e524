// Items added to the owned lists: bought, or given as prizes with their ledger line.
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/owned_items.h"
#include "server/services/storage/shop_item_type.h"

bool MongoPrizeItems::AddPrizeItem(const std::string& userId, int itemId, int kind,
                                   TypeOfCoinBlance reason) {
    // A coins line of change 0: the balance stays, the line records the item.
    return AddOwnedItem(userId, itemId, kind, LedgerEntry{0, reason});
}

bool MongoPrizeItems::AddOwnedItem(const std::string& userId, int itemId, int kind,
                                   std::optional<LedgerEntry> line) {
    bool given = false;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::ById(userId);
        std::optional<Model_Values> owned = values.findOne(query);
        if (!owned)
            return;
        std::vector<int>* list = OwnedListOf(*owned, kind);
        if (list == nullptr)
            return;
        if (kind == KindCode(ShopItemType::avatar) && Holds(*list, itemId))
            return;  // an avatar is owned once
        if (line)
            addCoinBlance(userId, 1, line->amount, line->reason);
        list->push_back(itemId);
        values.replaceOne(query, *owned);
        given = true;
    });
    return given;
}
