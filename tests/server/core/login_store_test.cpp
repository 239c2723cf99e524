// What a login costs the store: the stored login (5) and the phone login of a known
// account (7) record it, on both of its records, in one commit.
#include "tests/server/core/login_test_support.h"
#include "tests/support/counting_store.h"

namespace {

using namespace login_test;
using testing_support::CountedSqliteFirst;

constexpr const char* kPhone = "09121234567";
constexpr const char* kDevice = "device-0123456789abcdef";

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

    int logins = 1;
    for (const auto& c : cases) {
        Client client = connect();
        if (c.verifiesThePhoneFirst) {
            server.unixClock.advance(60);  // the SMS service's one call a minute per phone
            verifyPhone(client, kPhone);
        }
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

}  // namespace
