// `MongoReferral`: referral prizes, code 64 (mongo_referral.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/host/prize.h"
#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_gifts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_messages.h"
#include "server/services/storage/mongo_prize_items.h"
#include "server/services/storage/mongo_store.h"

class MongoReferral : public virtual MongoStore,
                      public virtual MongoAccounts,
                      public virtual MongoLedger,
                      public virtual MongoMessages,
                      public virtual MongoGifts,
                      public virtual MongoPrizeItems {
  public:
    // --- Referral prizes, code 64 (mongo_referral.cpp).

    /// At the destruction of a room, for each human seat: a player who signed up with
    /// an invitation code gets 200 coins once (ledger reason 29, code 68 text), and the
    /// inviter's count goes up by one with the ladder step it reaches. The check is
    /// made once per player: an invitation code that is the player's own id or names
    /// no account is closed without reward. All writes are one transaction.
    void CheckUserForPrizeReferral(const std::string& userID);
    /// Gives ladder step `counter` of `prizeList` to the inviter; past the end, nothing.
    void addPrize(int counter, const std::string& accreferralID);
    /// A referral item prize of kind "4", "5", "7" or "8" (see `AddPrizeItem`).
    void AddBoughtItemToUserNoPaymentForPrize(const std::string& userID, int boughtItem,
                                              const std::string& itemType);
    /// Code 64: the player's count of invited players ("0" without a money record),
    /// "|", then every ladder step as "type,value", the steps joined by ";".
    std::string getPrizeStatus(const std::string& userID);
    /// The referral prize ladder, from the server's settings.
    PrizeList prizeList;
};
