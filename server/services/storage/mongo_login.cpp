// Accounts: the three logins, sign-up with the starting values, and login recording.
#include <ctime>
#include <string>

#include "engine/random.h"
#include "protocol/my_extensions.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/device_credential.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// Avatars a new account starts with: a phone sign-up owns the five of the range and
// uses one of them; a name sign-up owns and uses one drawn from the other range.
constexpr int kPhoneAvatarFirst = 31;
constexpr int kPhoneAvatarLast = 35;
constexpr int kNameAvatarFirst = 0;
constexpr int kNameAvatarLast = 9;

}  // namespace

std::string MongoLogin::LocalDateTimeText() const {
    const std::time_t now = static_cast<std::time_t>(GetUnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string MongoLogin::CreatIdForClient() {
    std::string id;
    do {
        id = std::to_string(protocol::ServerData::CreateRandomId(random()));
    } while (userAccounts.count(hot_queries::ById(id)) > 0);
    return id;
}

void MongoLogin::setNewLoginUserData(const std::string& userId, int internalId,
                                     const std::string& deviceId) {
    // One commit for both records: a login is the most frequent write of a busy server.
    RunInTransaction([&] {
        if (auto stats = FindStatisticsWithId(userId)) {
            stats->lastLoginDate = LocalDateTimeText();
            ++stats->totalLoginCount;
            statistics.replaceOne(hot_queries::ById(userId), *stats);
        }
        if (auto account = FindAccountWithId(userId)) {
            account->internalId = internalId;
            account->deviceId = DeviceCredentialDigest(deviceId);
            userAccounts.replaceOne(hot_queries::ById(userId), *account);
        }
    });
}

bool MongoLogin::CheckLoginAccount(const std::string& deviceId, const std::string& phone) {
    return FindAccountWithPhoneAndDevice(deviceId, phone).has_value();
}

std::optional<Model_UserAccount> MongoLogin::FindAccountWithPhoneAndDevice(
    const std::string& deviceId, const std::string& phone) {
    const std::string converted = MyExtensions::PersianToEnglish(phone);
    if (auto account = userAccounts.findOne(
            hot_queries::AccountByPhoneAndDevice(converted, DeviceCredentialDigest(deviceId))))
        return account;
    // An account written with the id itself (start-up converts those, but an operator
    // may import more) matches the sent text; a stored digest never does, or the
    // digest read from the database would open the account.
    for (Model_UserAccount& account : userAccounts.find(hot_queries::AccountByPhone(converted))) {
        const std::string stored = account.deviceId.value_or("");
        if (!stored.empty() && !IsDeviceCredentialDigest(stored) && stored == deviceId)
            return std::move(account);
    }
    return std::nullopt;
}

std::optional<Model_UserAccount> MongoLogin::CheckAndLoginAccountWithPhoneNumber(
    const std::string& deviceId, const std::string& typedPhone, const std::string& typedReferral,
    const server::NetworkConnection& connection) {
    const std::string phone = MyExtensions::PersianToEnglish(typedPhone);
    const std::string referral = MyExtensions::PersianToEnglish(typedReferral);
    const server::ConnectionSession* session = links().host.SessionOf(connection);
    if (session == nullptr || !session->verifiedPhone || *session->verifiedPhone != phone)
        return std::nullopt;

    if (auto found = FindAccountWithPhone(phone)) {
        setNewLoginUserData(found->id.value_or(""), connection.InternalIdForRecord(), deviceId);
        return found;
    }

    const int avatar = static_cast<int>(random().range(kPhoneAvatarFirst, kPhoneAvatarLast + 1));
    const std::string id = CreatIdForClient();
    const std::string nowText = DateTimeToUnixTimestamp();

    Model_UserAccount account;
    account.id = id;
    account.deviceId = DeviceCredentialDigest(deviceId);
    account.userName = "بازیکن_" + nowText;
    account.phoneNumber = phone;
    account.activeBanner = avatar;
    account.internalId = connection.InternalIdForRecord();

    Model_Financials money;
    money.id = id;
    money.coin = serverData.startCoinGame;
    money.dateVip = "0";
    money.dateWheel = "0";
    money.refCode = referral;

    Model_Statistics stats;
    stats.id = id;
    stats.lastLoginDate = LocalDateTimeText();
    stats.totalLoginCount = 1;

    Model_Values profile;
    profile.id = id;
    for (int banner = kPhoneAvatarFirst; banner <= kPhoneAvatarLast; ++banner)
        profile.boughtBanner.push_back(banner);
    profile.boughtEnvironment = {0};
    profile.boughtBackCart = {0};
    profile.boughtModelCart = {0};

    InsertSignedUpAccount(account, money, stats, profile);
    return account;
}

void MongoLogin::InsertNewAccount(const Model_UserAccount& account, const Model_Financials& money,
                                  const Model_Statistics& stats, const Model_Values& profile) {
    // All four records or none: an account without one of them would break every
    // later read of it.
    RunInTransaction([&] {
        userAccounts.insertOne(account);
        financials.insertOne(money);
        statistics.insertOne(stats);
        values.insertOne(profile);
    });
}

void MongoLogin::InsertSignedUpAccount(const Model_UserAccount& account,
                                       const Model_Financials& money, const Model_Statistics& stats,
                                       const Model_Values& profile) {
    // The starting coins are a balance change like any other: the account opens empty
    // and its coins arrive with their ledger line, or nothing of the account stays.
    RunInTransaction([&] {
        Model_Financials opening = money;
        opening.coin = 0;
        InsertNewAccount(account, opening, stats, profile);
        if (money.coin != 0 && !UpdateCoinWithLedger(account.id.value_or(""), money.coin,
                                                     TypeOfCoinBlance::increseCoinBySignUp))
            throw store::StoreError("the sign-up coins of a new account could not be credited");
    });
}

Model_UserAccount MongoLogin::CheckAndLoginAccount(const std::string& deviceId,
                                                   const std::string& userName,
                                                   const server::NetworkConnection& connection) {
    if (auto found = FindAccountWithName(userName)) {
        setNewLoginUserData(found->id.value_or(""), connection.InternalIdForRecord(), deviceId);
        return *found;
    }

    const int avatar = static_cast<int>(random().range(kNameAvatarFirst, kNameAvatarLast + 1));
    const std::string id = CreatIdForClient();

    Model_UserAccount account;
    account.id = id;
    account.deviceId = DeviceCredentialDigest(deviceId);
    account.userName = userName;
    account.activeBanner = avatar;
    account.internalId = connection.InternalIdForRecord();

    Model_Financials money;
    money.id = id;
    money.coin = serverData.startCoinGame;

    Model_Statistics stats;
    stats.id = id;
    stats.lastLoginDate = LocalDateTimeText();
    stats.totalLoginCount = 1;

    Model_Values profile;
    profile.id = id;
    profile.boughtBanner = {avatar};
    profile.boughtEnvironment = {0};
    profile.boughtBackCart = {0};
    profile.boughtModelCart = {0};

    InsertSignedUpAccount(account, money, stats, profile);
    return account;
}

void MongoLogin::SetClinetUsernameInDatabase(const std::string& userId, const std::string& name) {
    if (auto account = FindAccountWithId(userId)) {
        account->userName = name;
        userAccounts.replaceOne(hot_queries::ById(userId), *account);
    }
}
