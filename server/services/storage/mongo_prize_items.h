// `MongoPrizeItems`: owned items: bought or given, with the ledger line that goes with them
// (mongo_prize_items.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_store.h"

class MongoPrizeItems : public virtual MongoStore, public virtual MongoLedger {
  public:
    // --- Owned items (mongo_prize_items.cpp).

    /// A coins line that goes with an item: the balance change and its reason.
    struct LedgerEntry {
        int amount = 0;
        TypeOfCoinBlance reason = TypeOfCoinBlance::unkNown;
    };
    /// Appends item `itemId` to the owner's list of kind `kind`, with `line` (written
    /// first) when there is one, in one transaction; changes no balance. An avatar
    /// already owned is not added again (no line). False, with nothing written, when
    /// the user has no profile-values record, the kind has no list, or the avatar is
    /// owned already.
    bool AddOwnedItem(const std::string& userId, int itemId, int kind,
                      std::optional<LedgerEntry> line);

    /// Gives item `itemId` of kind `kind` ("4" to "8" as numbers) without payment: in
    /// one transaction, a coins line of change 0 with `reason` and the item appended
    /// to the owner's list. An avatar already owned is not given again (no line).
    /// Returns false, with nothing written, when the user has no profile-values
    /// record, the kind has no list, or the avatar is owned already.
    bool AddPrizeItem(const std::string& userId, int itemId, int kind, TypeOfCoinBlance reason);
};
