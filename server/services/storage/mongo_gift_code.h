// `MongoGiftCode`: gift codes, code 61 (mongo_gift_code.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_store.h"

class MongoGiftCode : public virtual MongoStore, public virtual MongoLedger {
  public:
    // --- Gift codes, code 61 (mongo_gift_code.cpp).

    /// What a gift code request came to; the numbers are the reply texts.
    enum class GiftCodeOutcome {
        Unknown,      // "-1": no code has this name
        Disabled,     // "-2"
        Exhausted,    // "0": every allowed use is taken
        AlreadyUsed,  // "1": this player has used it
        Given,        // "2": the coins were added
        NotDone,      // no reply: no money record, or the balance would leave its range
    };
    /// Redeems `code` (Persian digits converted) for the player. The checks, the
    /// ledger line, the balance, the use record and the code's count are read and
    /// written in one transaction, so no code is used beyond its limit and no player
    /// uses one twice.
    GiftCodeOutcome chechGiftCode(const std::string& userID, const std::string& code);
    /// The reply text of an outcome ("" for `NotDone`).
    static std::string GiftCodeReply(GiftCodeOutcome outcome);
};
