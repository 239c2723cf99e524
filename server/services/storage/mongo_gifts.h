// `MongoGifts`: gifts of coins and VIP days (mongo_gifts.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "engine/routine.h"
#include "server/host/network_connection.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_store.h"
#include "server/services/storage/mongo_vip.h"

class MongoGifts : public virtual MongoStore, public virtual MongoLedger, public virtual MongoVip {
  public:
    // --- Gifts of coins and VIP days (mongo_gifts.cpp).

    /// Grants without a reply. Gift type 1 adds `value` coins, any other type adds
    /// `value` VIP days (see `VipEndAfterDays`; `activeVip` becomes 1). The ledger line
    /// (a coins line for type 1, a days line otherwise, with `reason`) and the change
    /// are one transaction, the line written first. Returns false, with nothing
    /// written, when the user has no money record or the result would leave the
    /// field's range.
    bool UpdateUserGiftNoResponse(const std::string& userId, int giftType, int value,
                                  TypeOfCoinBlance reason);
    /// The same grant, then after 0.1 s the money part of the account texts (code 8,
    /// `handler` 2) as stored at that moment, to `connection` if it is still open.
    /// The caller starts the returned routine; the grant happens when it starts.
    engine::Routine UpdateUserGift(std::string userId, int giftType, int value,
                                   server::NetworkConnection connection, TypeOfCoinBlance reason);
    /// After 0.1 s, the money part of the account texts (code 8, `handler` 2) as stored
    /// then, to `connection` if it is still open: the reply that follows a grant.
    engine::Routine SendMoneyDetailsAfterGift(std::string userId,
                                              server::NetworkConnection connection);
};
