// `MongoLogin`: logins by phone and by name, codes 5 to 7, and the making of new accounts
// (mongo_login.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/host/network_connection.h"
#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_store.h"

class MongoLogin : public virtual MongoStore,
                   public virtual MongoAccounts,
                   public virtual MongoLedger {
  public:
    // --- Accounts and logins (mongo_login.cpp).

    /// Code 7: the account of the phone verified on `connection`, its login recorded,
    /// or a new account with the phone sign-up values. Any other phone: nothing at all.
    std::optional<Model_UserAccount> CheckAndLoginAccountWithPhoneNumber(
        const std::string& deviceId, const std::string& phone, const std::string& referral,
        const server::NetworkConnection& connection);
    /// Code 6: the account with exactly this user name, its login recorded, or a new
    /// account with the name sign-up values.
    Model_UserAccount CheckAndLoginAccount(const std::string& deviceId, const std::string& userName,
                                           const server::NetworkConnection& connection);
    /// Code 5: whether one account holds both this phone and this device id.
    bool CheckLoginAccount(const std::string& deviceId, const std::string& phone);
    /// The first account holding both this phone (Persian digits converted) and this
    /// device id: the one a stored login opens.
    std::optional<Model_UserAccount> FindAccountWithPhoneAndDevice(const std::string& deviceId,
                                                                   const std::string& phone);
    /// A login: statistics (last login now, one more login), then the account (online
    /// on `internalId`, device id of this login).
    void setNewLoginUserData(const std::string& userId, int internalId,
                             const std::string& deviceId);
    /// A fresh 8-digit user id that no account holds.
    std::string CreatIdForClient();
    /// Sets an account's user name. Nothing calls it.
    void SetClinetUsernameInDatabase(const std::string& userId, const std::string& name);
    /// The server's local date and time as the text stored with a login.
    std::string LocalDateTimeText() const;

  protected:
    /// The four records of a new account, in one transaction (for the areas that make
    /// accounts).
    void InsertNewAccount(const Model_UserAccount& account, const Model_Financials& money,
                          const Model_Statistics& stats, const Model_Values& profile);
    /// A player's sign-up: the four records with the balance of `money` credited through
    /// its ledger line (`increseCoinBySignUp`), all in one transaction.
    void InsertSignedUpAccount(const Model_UserAccount& account, const Model_Financials& money,
                               const Model_Statistics& stats, const Model_Values& profile);
};
