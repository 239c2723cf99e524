// Accounts for the coin and shop tests: the four records of one account, inserted
// straight through the storage handles.
#pragma once

#include <optional>
#include <string>

#include "server/services/storage/mongo.h"
#include "tests/support/test_accounts.h"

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
    testing_support::TestAccount a;
    a.id = seed.id;
    a.coin = seed.coin;
    a.dateVip = seed.dateVip;
    a.activeVip = seed.activeVip;
    a.dateWheel = seed.dateWheel;
    testing_support::InsertAccount(db, a);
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
