// `MongoProfile`: profile and cosmetics, codes 29 to 33, 36, 42 and 53 (mongo_profile.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_store.h"

class MongoProfile : public virtual MongoStore,
                     public virtual MongoAccounts,
                     public virtual MongoLedger {
  public:
    // --- Profile and cosmetics, codes 29 to 33, 36, 42 and 53 (mongo_profile.cpp).
    // Each operation reads the user's records afresh; none without its records.

    /// Code 53: "coin,cup,xp" of the money record and the account.
    std::optional<std::string> updateMiniUserBox(const std::string& userID);
    /// Type 1: `activeModelCart`; type 2: `activeBackCart`; another type: "".
    std::optional<std::string> GetActiveCart(const std::string& userID, int type);
    /// The owned lists as ids joined by "," in stored order ("" when empty).
    std::optional<std::string> GetBoughtAvatar(const std::string& userID);
    std::optional<std::string> GetBoughtBackCart(const std::string& userID);
    std::optional<std::string> GetBoughtModelCart(const std::string& userID);
    std::optional<std::string> GetBoughtEnvironment(const std::string& userID);

    /// What a rename came to; the numbers are the status texts of code 30.
    enum class RenameOutcome {
        Refused,         // "-1": forbidden, or not a name (player_name::IsAcceptable)
        NotEnoughCoins,  // "-2": the balance is below the price
        SameName,        // "2": the name is the current one
        Renamed,         // "1": charged `priceChaneName` with its ledger line and renamed
        NotDone,         // no reply: no account, or no money record
    };
    /// Code 30. The check, the charge with its ledger line and the new name are one
    /// transaction; the balance never goes below zero.
    RenameOutcome ChangeName(const std::string& userID, const std::string& newName);
    static std::string RenameReply(RenameOutcome outcome);

    /// Codes 31, 32, 33 and 42: the avatar, card back, card face model or environment
    /// in use. Only an owned item is put in use (card backs, faces and environments
    /// also their default, id 0); returns false when nothing was changed.
    bool ChangeAvatar(const std::string& userID, int avatarId);
    bool ChangeBackCart(const std::string& userID, int backCartId);
    bool ChangeModelCart(const std::string& userID, int modelCartId);
    bool ChangeEnvironment(const std::string& userID, int environmentId);
};
