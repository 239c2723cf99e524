// `MongoAdmin`: the stored data that the administrators' console reads and edits
// (mongo_admin.cpp; the catalogue priced in toman: mongo_admin_catalogue.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_server_info.h"
#include "server/services/storage/mongo_store.h"
#include "server/services/storage/mongo_sync.h"

class MongoAdmin : public virtual MongoStore,
                   public virtual MongoAccounts,
                   public virtual MongoServerInfo,
                   public virtual MongoSync {
  public:
    // --- The administrators' console (mongo_admin.cpp; the catalogue priced in
    // toman: mongo_admin_catalogue.cpp). The callers check the admin token first.

    /// Whether `token` equals the stored `apiToken` of the first server-information
    /// record; a stored token that is absent or short matches nothing.
    bool CheckApi(const std::string& token);
    /// The server-information record holding this token gets `canPlay` 0. The
    /// server's own switch follows at the next `syncData`.
    void DisableServer(const std::string& token);
    /// The coin-priced item of kind `itemType` with this id gets the price, shown
    /// status and highlight flag. Returns false, with nothing changed, when no such
    /// item is stored or a field is not a whole number (a price below 0 included).
    bool EditeItemShop(const std::string& itemId, const std::string& itemType,
                       const std::string& price, const std::string& status,
                       const std::string& promote);
    /// "itemId,name,type,price,bigPrice,offPercent,status,isNew" of every stored item
    /// of kind 5, 4 or 7, in store order, rows joined by "|"; "" without one.
    std::string FindShopItemBackCarts();
    std::string FindShopItemEns();
    std::string FindShopItemStickers();
    /// Stores the name as forbidden unless it is stored already.
    void AddForbiddenName(const std::string& name);
    /// A forced rename: the account's present name becomes forbidden and the account
    /// takes `newName`; the user's name reports are deleted in every case.
    void ChangeNameSystem(const std::string& userId, const std::string& newName);
    /// One page of 8 ledger lines of the account with this phone (Persian digits
    /// accepted), newest first, `offset` lines skipped: "type,time,oldValue,newValue|"
    /// per line. "" for an unknown phone; nothing when the offset is no whole number.
    std::optional<std::string> RequestAllBlancedListuserWithPhone(const std::string& phone,
                                                                  const std::string& offset);
    /// The number of stored name reports, as decimal text.
    std::string getCountAlertNameWaiting();
    /// "userId,currentName|" for each of the first 20 reports whose user exists.
    std::string getUserAlertNameList();
    /// Deletes every name report about this user.
    void RemoveFromAlertName(const std::string& userId);
    /// "id,name,value,priceBuy,bigBuy|" per cached coin pack (VIP pack), in the
    /// configured order, as far as the stored rows reach.
    std::string FindShopItemCoins();
    std::string FindShopItemVips();
    /// "id,name,avatarName,coinCount,vipDate,dateExpiret,priceBuy,priceBig,offPercent,
    /// status|" per cached offer, as far as the stored rows reach.
    std::string FindShopItemOffers();
    /// Every stored pack row whose id and kind columns equal these texts gets the
    /// value, price and former price. The document is stored back in every case.
    void EditeItemShopPaymnet(const std::string& itemID, const std::string& itemType,
                              const std::string& itemPrice, const std::string& itemPriceBig,
                              const std::string& value);
    /// Every stored offer row with this id gets the eight values; its discount is
    /// cleared. The document is stored back in every case.
    void EditeItemShopPaymnetOffer(const std::string& itemID, const std::string& name,
                                   const std::string& avatarName, const std::string& coinCount,
                                   const std::string& vipDate, const std::string& dateExpiret,
                                   const std::string& priceBuy, const std::string& priceBig,
                                   const std::string& offerStatus);

  private:
    /// The console's rows of the stored items of one kind, and of the cached packs.
    std::string ShopItemRowsOfKind(int kind);
    std::string PackRowsOfKind(int kind);
};
