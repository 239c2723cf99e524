// Maintenance passes over the stored accounts. The live server never runs them; an
// operator may, on a stopped server.
#include "protocol/my_extensions.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

// Walks the stored accounts one at a time, with `kda` as the progress mark. `updateNumber` fetches
// an account at `kda` 0 that has a phone and rewrites it with `kda` 1, which takes it out of its
// own filter; `updateKda` sets the mark back the same way. `findDuplicateUserAcc` only reads,
// going from a human profile record to its account and on to the accounts with the same phone.
void MongoMaintenance::updateNumber() {
    // Unconverted accounts with a phone that is neither absent nor "" (a text above "").
    const store::Filter unconverted = store::Filter().eq("kda", 0).gt("phoneNumber", "");
    const std::int64_t accounts = userAccounts.count();
    // The account total is only an upper bound: each pass removes one match, so 5 accounts with 2
    // unconverted end at the third lookup.
    for (std::int64_t i = 0; i < accounts; ++i) {
        std::optional<Model_UserAccount> account = userAccounts.findOne(unconverted);
        if (!account)
            return;
        account->phoneNumber = MyExtensions::PersianToEnglish(*account->phoneNumber);
        account->kda = 1;
        userAccounts.replaceOne(unconverted, *account);
    }
}

int MongoMaintenance::findDuplicateUserAcc() {
    int duplicates = 0;
    for (const Model_Values& human : values.find(store::Filter().eq("isCpu", 0))) {
        if (!human.id)
            continue;
        const std::optional<Model_UserAccount> account = FindAccountWithId(*human.id);
        if (!account || !account->phoneNumber)
            continue;
        for (const Model_UserAccount& other :
             userAccounts.find(hot_queries::AccountByPhone(*account->phoneNumber))) {
            if (other.id != account->id) {
                // Counted per human account, not per phone: two human accounts sharing one phone
                // give 2.
                ++duplicates;
                break;
            }
        }
    }
    return duplicates;
}

void MongoMaintenance::updateKda() {
    const store::Filter converted = store::Filter().eq("kda", 1);
    const std::int64_t accounts = userAccounts.count();
    for (std::int64_t i = 0; i < accounts; ++i) {
        std::optional<Model_UserAccount> account = userAccounts.findOne(converted);
        if (!account)
            return;
        account->kda = 0;
        userAccounts.replaceOne(converted, *account);
    }
}
