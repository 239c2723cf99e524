// What logins and disconnects cost the store: the stored login (5) and the phone
// login of a known account (7) record it, on both of its records, in one commit, and
// the players who drop in one frame are all marked offline in one commit.
#include "server/services/storage/device_credential.h"
#include "tests/server/core/login_test_support.h"
#include "tests/support/counting_store.h"
#include "tests/support/test_accounts.h"

namespace {

using namespace login_test;
using testing_support::CountedSqliteFirst;

constexpr const char* kPhone = "09121234567";
constexpr const char* kDevice = "device-0123456789abcdef";

// The order of the bases matters: CountedSqliteFirst is built first, so its store exists when it
// is moved into LoginFixture. The server then owns the store, and the tests read the commit count
// through counting.
class LoginStore : protected CountedSqliteFirst, public LoginFixture {
  protected:
    LoginStore() : CountedSqliteFirst("login-store"), LoginFixture(std::move(store)) {}
};

TEST_F(LoginStore, ALoginOfAKnownAccountCommitsOnce) {
    const struct {
        const char* name;
        NetMsg_Main request;
        bool verifiesThePhoneFirst;
    } cases[] = {
        {"stored login", NetMsg_Main::clientWantEvaluationLoginData, false},
        {"phone login", NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber, true},
    };
    Client signup = connect();
    const std::string id = loginByPhone(signup, kPhone, kDevice);
    ASSERT_FALSE(id.empty());
    signup.link->disconnect();
    server.frames(2);

    // The sign-up was the first login, so the two cases expect 2 and then 3.
    int logins = 1;
    for (const auto& c : cases) {
        Client client = connect();
        if (c.verifiesThePhoneFirst) {
            server.unixClock.advance(60);  // the SMS service's one call a minute per phone
            verifyPhone(client, kPhone);
        }
        // Reset after the verification, so only the login's own frame is counted. The disconnect
        // below falls outside the count as well.
        counting->resetCommits();
        request(client, c.request, std::string(kDevice) + "," + kPhone);
        EXPECT_EQ(counting->commits(), 1) << c.name;
        EXPECT_EQ(db().FindStatisticsWithId(id)->totalLoginCount, ++logins) << c.name;
        EXPECT_EQ(db().FindAccountWithId(id)->internalId, client.connection().InternalIdForRecord())
            << c.name;
        client.link->disconnect();
        server.frames(2);
    }
}

TEST_F(LoginStore, PlayersWhoDropInOneFrameGoOfflineInOneCommit) {
    std::vector<Client> players;
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        testing_support::TestAccount account;
        account.id = "7100000" + std::to_string(i);
        account.phoneNumber = "0912710000" + std::to_string(i);
        // All three share one device id, so it is the phone that tells the accounts apart.
        account.deviceId = DeviceCredentialDigest(kDevice);
        testing_support::InsertAccount(db(), account);
        ids.push_back(account.id);
        players.push_back(connect("127.0.0." + std::to_string(i + 2)));
        request(players.back(), NetMsg_Main::clientWantEvaluationLoginData,
                std::string(kDevice) + "," + *account.phoneNumber);
        // Without this, an account that never came online would pass the final check for -1.
        ASSERT_NE(db().FindAccountWithId(account.id)->internalId, -1);
    }

    counting->resetCommits();
    // No frame runs between the disconnects, so the next one meets all three together. A commit
    // for each player would make the count 3.
    for (Client& player : players)
        player.link->disconnect();
    server.frames(1);
    EXPECT_EQ(counting->commits(), 1);
    for (const std::string& id : ids)
        EXPECT_EQ(db().FindAccountWithId(id)->internalId, -1) << id;
}

}  // namespace
