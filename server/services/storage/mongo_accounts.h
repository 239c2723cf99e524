// `MongoAccounts`: the finders of the four records of an account, and its online marks
// (mongo_accounts.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_store.h"

class MongoAccounts : public virtual MongoStore {
  public:
    // --- Finders (mongo_accounts.cpp). "First" means first in store order.

    std::optional<Model_UserAccount> FindAccountWithId(const std::string& userId);
    std::optional<Model_Financials> FindFinancialsWithId(const std::string& userId);
    std::optional<Model_Statistics> FindStatisticsWithId(const std::string& userId);
    std::optional<Model_Values> FindValueWithId(const std::string& userId);
    /// The first account whose `userName` equals `userName` exactly.
    std::optional<Model_UserAccount> FindAccountWithName(const std::string& userName);
    /// The first account with this phone; Persian digits are converted first.
    std::optional<Model_UserAccount> FindAccountWithPhone(const std::string& phone);
    /// The same query as `FindAccountWithPhone`.
    std::optional<Model_UserAccount> GetLoginDataWithPhoneNumber(const std::string& phone);
    /// The first account whose `internalId` equals the connection's internal id.
    std::optional<Model_UserAccount> findUserWith_internalId(int internalId);
    /// The `internalId` of the account with this id; 0 when there is none.
    int FindNCWithUserID(const std::string& userId);

    // --- Online marks (mongo_accounts.cpp).

    /// Finds the first account whose `internalId` equals `account.internalId` (by
    /// connection, not by user id), sets it to -1 and replaces it.
    void DisconnectUser(const Model_UserAccount& account);
    /// Sets the account with this user id offline (-1) when it is still marked online
    /// on `internalId`; by its own id, so no other account on that connection is touched.
    void ReleaseAccountFromConnection(const std::string& userId, int internalId);
    /// At shutdown: logs "DisconnectNCUsers", saves every account with `internalId`
    /// -1, then every profile-values record with `inGame` 0, one record at a time.
    void DisconnectNCUsers();
};
