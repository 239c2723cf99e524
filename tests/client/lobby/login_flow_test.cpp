// The whole login against the in-process game server and its SMS service in frame
// time: the version gate, a new phone, the code the service received, the account's
// arrival on the home screen, and the stored login on the next start.
#include <gtest/gtest.h>

#include <functional>

#include "server/core/server_code.h"
#include "server/services/sms/sms_request.h"
#include "server/services/storage/mongo.h"
#include "tests/client/lobby/lobby_test_support.h"
#include "tests/support/engine_driver.h"
#include "tests/support/server_harness.h"

namespace {

using lobby_testing::LobbyClient;
using lobby_testing::SceneOptions;

constexpr const char* kSmsKey = "LobbyFlowKey-abcdefghijklmnopqrstuvwxyz01=";
constexpr const char* kPhone = "09121234567";

// The server and the profile folder belong to the fixture and outlive each client. A client made
// later by start() therefore meets the same accounts and the same stored login, as a restarted app
// would.
class LoginFlow : public ::testing::Test {
  protected:
    static protocol::ServerData serverData() {
        protocol::ServerData data = testing_support::TestServerData();
        // The server asks for version 3, so a client started with "2" is too old and one started
        // with "3" passes the gate.
        data.gameVersion = "3";
        data.updateLink = "https://example.com/store";
        return data;
    }

    LoginFlow() : server(serverData()) {
        // The harness is already built at this point, so its SMS settings are replaced on the
        // running host, followed by one server frame.
        server.host->serverSettings.sms = {"http://sms.invalid/send", kSmsKey, "flowtemplate01",
                                           "+9810001234"};
        server.frames(1);
    }

    std::unique_ptr<LobbyClient> start(const std::string& gameVersion) {
        SceneOptions options;
        options.gameVersion = gameVersion;
        options.store = client::MyAppStore::myket;  // the store whose update link is "updateLink"
        // Giving the harness's network means the client has no scripted server. The fixed file
        // name lets the third start read what the second one stored.
        return std::make_unique<LobbyClient>(options, &server.network,
                                             profile.path() / "prefs.json");
    }

    /// Client and server frames in step (one client frame, then as much server time)
    /// until `done` holds; false after `seconds` of frame time.
    bool runUntil(LobbyClient& client, const std::function<bool()>& done, double seconds) {
        // The server runs for the length of the client's last frame, 0.05 s by default, so waits
        // on both sides pass in the same time.
        const testing_support::FrameDriver inStep(client.clock, [&] {
            client.frames(1);
            server.runFor(client.clock.deltaTime());
        });
        return inStep.runUntil(done, seconds);
    }

    testing_support::TempFolder profile;
    testing_support::ServerHarness server;
};

TEST_F(LoginFlow, VersionGateThenNewPhoneThenStoredLoginOnTheNextStart) {
    {
        SCOPED_TRACE("an old build stops at the forced update");
        auto client = start("2");
        ASSERT_TRUE(runUntil(
            *client, [&] { return client->shown("ForceUpdate"); }, 10));
        // The condition never holds, so this runs the full 3 s and its result is ignored. It gives
        // a wrongly continuing login time to show the rules panel or the form.
        runUntil(
            *client, [] { return false; }, 3);
        EXPECT_FALSE(client->shown("RullPanel"));
        EXPECT_FALSE(client->shown("mainBox"));
        EXPECT_EQ(client->login().updateLink, "https://example.com/store");
    }

    // Kept outside the blocks because the last start must show the same name after the client that
    // registered it is gone.
    std::string userName;
    {
        SCOPED_TRACE("a new phone");
        auto client = start("3");
        ASSERT_TRUE(runUntil(
            *client, [&] { return client->shown("RullPanel"); }, 10));
        ASSERT_TRUE(client->click("AcceptRule"));
        // The rules panel covers the form until it has slid away.
        ASSERT_TRUE(runUntil(
            *client, [&] { return !client->shown("RullPanel"); }, 3));
        ASSERT_TRUE(client->shown("SendSMSBtn"));
        client->typeInto("phoneNumber", kPhone);
        ASSERT_TRUE(client->click("SendSMSBtn"));
        ASSERT_TRUE(runUntil(
            *client, [&] { return client->shown("code"); }, 10))
            << "no code form: the SMS did not go out";
        // The code is read from what the SMS service was handed, as a player would read it from
        // the phone. The size is asserted first because messages[0] is used below.
        const auto& messages = server.sms->sent;
        ASSERT_EQ(messages.size(), 1u);
        // The leading 0 of the local number gives way to the country prefix: 09121234567 becomes
        // +989121234567.
        EXPECT_EQ(sms::Recipient(messages[0].phone), "+989121234567");

        client->typeInto("code", messages[0].code);
        ASSERT_TRUE(client->click("VerifyCodeLoginBtn"));
        ASSERT_TRUE(runUntil(
            *client, [&] { return client->sceneName() == client::kHomeSceneName; }, 10));
        EXPECT_EQ(client->store->GetInt("login"), 1);
        EXPECT_EQ(client->store->GetString("phone_number"), kPhone);

        const auto account = server.host->links.db.FindAccountWithPhone(kPhone);
        ASSERT_TRUE(account);
        userName = account->userName.value_or("");
        // An absent name was turned into "" above. Without this check an empty label would match
        // it.
        ASSERT_FALSE(userName.empty());
        // One more frame after the scene name changes, so the labels are read once the home scene
        // has run.
        client->frames(1);
        EXPECT_EQ(client->textOf("UserName"), userName);
        // The "-" keeps an account without an id from matching an empty id in the connection.
        EXPECT_EQ(client->connection().id, account->id.value_or("-"));
        EXPECT_EQ(client->textOf("Coins"), client->connection().coin + " سکه");
        // With no coins received, the line above would still hold, as both sides would be the bare
        // suffix.
        EXPECT_FALSE(client->connection().coin.empty());
    }

    {
        SCOPED_TRACE("the next start logs in with the stored values");
        auto client = start("3");
        // Nothing is clicked or typed in this block, so only the stored values can bring the
        // client to the home scene.
        ASSERT_TRUE(runUntil(
            *client, [&] { return client->sceneName() == client::kHomeSceneName; }, 15));
        // The list still holds the one message of the first login, hence 1 and not 0.
        EXPECT_EQ(server.sms->sent.size(), 1u) << "no new SMS for a stored login";
        client->frames(1);
        EXPECT_EQ(client->textOf("UserName"), userName);
    }
}

}  // namespace
