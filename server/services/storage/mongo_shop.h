// `MongoShop`: coin purchases of shop items (mongo_shop.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_prize_items.h"
#include "server/services/storage/mongo_store.h"

class MongoShop : public virtual MongoStore,
                  public virtual MongoAccounts,
                  public virtual MongoLedger,
                  public virtual MongoPrizeItems {
  public:
    // --- Coin purchases of shop items (mongo_shop.cpp).

    /// What a coin purchase came to.
    enum class PurchaseOutcome {
        NotDone,         // no money or profile-values record, or a kind not sold for coins
        NotEnoughCoins,  // the balance is below the price
        AlreadyOwned,    // the owner's list of the kind already holds the item
        Bought,          // item added, ledger line written, balance lowered
    };
    /// Buys item `itemId` of kind `itemType` (4, 5 or 7) for `price` coins. The balance
    /// and the owned items are read inside the purchase's transaction, so no request
    /// can spend the same coins twice; the check, the item, the ledger line and the
    /// balance are written all or not at all. A negative price is never charged.
    PurchaseOutcome BuyItemWithCoins(const std::string& userId, int itemId, int itemType,
                                     int price);
    /// Adds `boughtItem` to the owner's list of kind `itemType` ("4" to "8"). Kinds 4
    /// to 7 first write the coins line of the purchase (`coinPayment`, minus the price,
    /// reason 17 to 20); an avatar ("8") is added once and writes no line; any other
    /// kind changes nothing. Changes no balance. No profile-values record: nothing.
    void AddBoughtItemToUser(const std::string& userId, int boughtItem, const std::string& itemType,
                             int coinPayment);
};
