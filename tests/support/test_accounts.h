// Accounts for tests: the four records of one account, inserted straight through
// the storage handles.
#pragma once

#include <optional>
#include <string>

#include "server/services/storage/mongo.h"

namespace testing_support {

struct TestAccount {
    std::string id;
    int internalId = -1;                  // -1 = offline
    std::optional<std::string> userName;  // none: "player" + id
    std::optional<std::string> phoneNumber;
    std::optional<std::string> deviceId;  // as stored: the digest, for a stored login
    int activeBanner = 0;
    int cup = 0;
    int xp = 0;
    int coin = 0;
    int activeVip = 0;
    std::optional<std::string> dateVip = std::string("0");
    std::optional<std::string> dateWheel = std::string("0");
    int isCpu = 0;
    int activeBackCart = 0;
    int activeModelCart = 0;
    int activeEnvironment = 0;
};

/// Inserts the account, money, statistics and profile-values records of `a`.
inline void InsertAccount(Mongo& db, const TestAccount& a) {
    Model_UserAccount account;
    account.id = a.id;
    account.internalId = a.internalId;
    account.userName = a.userName ? *a.userName : "player" + a.id;
    account.phoneNumber = a.phoneNumber;
    account.deviceId = a.deviceId;
    account.activeBanner = a.activeBanner;
    account.cup = a.cup;
    account.xp = a.xp;
    db.userAccounts.insertOne(account);
    Model_Financials money;
    money.id = a.id;
    money.coin = a.coin;
    money.activeVip = a.activeVip;
    money.dateVip = a.dateVip;
    money.dateWheel = a.dateWheel;
    db.financials.insertOne(money);
    Model_Statistics statistics;
    statistics.id = a.id;
    db.statistics.insertOne(statistics);
    Model_Values values;
    values.id = a.id;
    values.isCpu = a.isCpu;
    values.activeBackCart = a.activeBackCart;
    values.activeModelCart = a.activeModelCart;
    values.activeEnvironment = a.activeEnvironment;
    db.values.insertOne(values);
}

}  // namespace testing_support
