// Account finders and the online marks.
#include "engine/log.h"
#include "protocol/my_extensions.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

// Looks up the records of an account and keeps its online mark, `internalId`, where -1 means
// offline. The id finders use one user id for all four records. A finder returns its result by
// value, empty when nothing matches, so a change reaches the store only through a later replace or
// save, as the disconnect methods do.
std::optional<Model_UserAccount> MongoAccounts::FindAccountWithId(const std::string& userId) {
    return userAccounts.findOne(hot_queries::ById(userId));
}

std::optional<Model_Financials> MongoAccounts::FindFinancialsWithId(const std::string& userId) {
    return financials.findOne(hot_queries::ById(userId));
}

std::optional<Model_Statistics> MongoAccounts::FindStatisticsWithId(const std::string& userId) {
    return statistics.findOne(hot_queries::ById(userId));
}

std::optional<Model_Values> MongoAccounts::FindValueWithId(const std::string& userId) {
    return values.findOne(hot_queries::ById(userId));
}

std::optional<Model_UserAccount> MongoAccounts::FindAccountWithName(const std::string& userName) {
    return userAccounts.findOne(hot_queries::AccountByName(userName));
}

std::optional<Model_UserAccount> MongoAccounts::FindAccountWithPhone(const std::string& phone) {
    return userAccounts.findOne(hot_queries::AccountByPhone(MyExtensions::PersianToEnglish(phone)));
}

std::optional<Model_UserAccount> MongoAccounts::GetLoginDataWithPhoneNumber(
    const std::string& phone) {
    return FindAccountWithPhone(phone);
}

std::optional<Model_UserAccount> MongoAccounts::findUserWith_internalId(int internalId) {
    return userAccounts.findOne(hot_queries::AccountByInternalId(internalId));
}

// An account that is offline gives -1 and an unknown user gives 0, so neither value stands for a
// live connection.
int MongoAccounts::FindNCWithUserID(const std::string& userId) {
    const std::optional<Model_UserAccount> account = FindAccountWithId(userId);
    return account ? account->internalId : 0;
}

void MongoAccounts::DisconnectUser(const Model_UserAccount& account) {
    const store::Filter byConnection = hot_queries::AccountByInternalId(account.internalId);
    std::optional<Model_UserAccount> found = userAccounts.findOne(byConnection);
    if (!found)
        return;
    found->internalId = -1;
    // The filter was built before the mark changed and still carries the old `internalId`, which
    // is what the stored record holds until this replace.
    userAccounts.replaceOne(byConnection, *found);
}

void MongoAccounts::ReleaseAccountFromConnection(const std::string& userId, int internalId) {
    std::optional<Model_UserAccount> account = FindAccountWithId(userId);
    // Guards against a late release: if the user has reconnected as 12 when connection 7 is
    // released, 12 differs from 7 and the new mark stays.
    if (!account || account->internalId != internalId)
        return;
    account->internalId = -1;
    userAccounts.replaceOne(hot_queries::ById(userId), *account);
}

void MongoAccounts::DisconnectNCUsers() {
    engine::logLine("DisconnectNCUsers");
    // One transaction only to spare a commit per record; each record is still
    // read, changed and saved on its own.
    RunInTransaction([&] {
        for (Model_UserAccount account : userAccounts.find()) {
            if (!account.id)
                continue;  // without an id it cannot be saved by id
            account.internalId = -1;
            userAccounts.saveById(account);
        }
        for (Model_Values record : values.find()) {
            if (!record.id)
                continue;
            // `hot_queries::BotsByState` selects by this flag too, so a leftover 1 would hide the
            // record from a search for idle bots.
            record.inGame = 0;
            values.saveById(record);
        }
    });
}
