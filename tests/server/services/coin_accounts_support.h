// Accounts for the coin and shop tests: the four records of one account, inserted
// straight through the storage handles.
#pragma once

#include <optional>
#include <string>

#include "server/services/mongo/mongo.h"

namespace coin_test {

struct AccountSeed {
    std::string id;
    int coin = 0;
    std::optional<std::string> dateVip = std::string("0");
    int activeVip = 0;
    std::optional<std::string> dateWheel = std::string("0");
};

/// Inserts the account, money, statistics and profile-values records of `seed`.
inline void InsertAccount(Mongo& db, const AccountSeed& seed) {
    Model_UserAccount account;
    account.id = seed.id;
    account.userName = "player" + seed.id;
    db.userAccounts.insertOne(account);
    Model_Financials money;
    money.id = seed.id;
    money.coin = seed.coin;
    money.activeVip = seed.activeVip;
    money.dateVip = seed.dateVip;
    money.dateWheel = seed.dateWheel;
    db.financials.insertOne(money);
    Model_Statistics statistics;
    statistics.id = seed.id;
    db.statistics.insertOne(statistics);
    Model_Values owned;
    owned.id = seed.id;
    db.values.insertOne(owned);
}

/// An account with `coin` coins, no VIP and no wheel date.
inline void InsertAccount(Mongo& db, const std::string& id, int coin) {
    InsertAccount(db, AccountSeed{.id = id, .coin = coin});
}

/// The lines of one user's ledger, in the order they were written.
inline std::vector<Model_UserBlanceCoin> LedgerOf(Mongo& db, const std::string& userId) {
    return db.userblance.find(store::FindOptions(store::Filter().eq("userID", userId)));
}

}  // namespace coin_test
