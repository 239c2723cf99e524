// The connect-time requests, the reconnect rule and the endpoint choice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "protocol/message_codes.h"
#include "tests/client/support/client_test_support.h"

namespace {

using client::Connection;
using client_testing::ClientFixture;
using client_testing::FakeLoginScene;
using platform::Channel;
using protocol::Net_Message;
using ::testing::ElementsAre;

// Plays the server side of a connection by pushing connect and disconnect events and replies into
// a recording network, then checks which requests the client sends and in what order. Events are
// read only when a frame runs, so the tests alternate a push with a frame. What goes out on a
// reconnect depends on state kept from before: the version reply, the stored login and the player
// id. The endpoint tests replace the name lookup with a canned answer, so no real lookup takes
// place.
Net_Message envelope(int code, std::optional<std::string> data) {
    Net_Message m;
    m.oprator = code;
    m.data = std::move(data);
    return m;
}

TEST(ConnectionFirstConnect, SendsVersionNewsTimeAndHelloInOrder) {
    struct Case {
        client::MyAppStore store;
        const char* name;
    };
    for (const Case c :
         {Case{client::MyAppStore::cafebazaar, "cafebazaar"},
          Case{client::MyAppStore::myket, "myket"}, Case{client::MyAppStore::ios, "ios"},
          Case{client::MyAppStore::googleplay, "googleplay"}}) {
        ClientFixture f(0.05, c.store);
        // The first frame starts the attempt; the connect event pushed after it is read in the
        // next frame, and that is when the four requests go out.
        f.frames(1);
        f.network.pushConnect();
        f.frames(1);
        // The count is asserted, not merely expected, because the lines below index into the sent
        // list.
        ASSERT_EQ(f.network.sent.size(), 4u) << c.name;
        EXPECT_EQ(f.sentMessages(), (std::vector<Net_Message>{
                                        envelope(2, c.name), envelope(65, std::nullopt),
                                        envelope(20, std::nullopt), envelope(47, std::nullopt)}));
        // The time request is sent unreliably while the hello after it goes reliably, so the
        // channel is chosen per request.
        EXPECT_EQ(f.network.sent[2].channel, Channel::Unreliable);
        EXPECT_EQ(f.network.sent[3].channel, Channel::Reliable);
        // Comparing the raw text also pins the field order and the written handler, which the
        // comparison of parsed messages above cannot show.
        EXPECT_EQ(f.network.sent[0].text,
                  R"({"oprator":2,"handler":0,"data":")" + std::string(c.name) + R"("})");
        EXPECT_TRUE(f.connection->connectedToServer);
        EXPECT_FALSE(f.connection->ui.waitingVisible);
    }
}

TEST(ConnectionFirstConnect, ConnectsToTheLocalAddressAndPort) {
    ClientFixture f;
    f.frames(1);
    ASSERT_EQ(f.network.connectCalls.size(), 1u);
    EXPECT_EQ(f.network.connectCalls[0],
              (std::pair<std::string, std::uint16_t>{"127.0.0.1", 7777}));
    // The waiting sign is already up while the attempt runs; the connect event is what takes it
    // down.
    EXPECT_TRUE(f.connection->ui.waitingVisible);
    EXPECT_EQ(Connection::Instance(), f.connection);
    EXPECT_TRUE(f.connection->persistent());
}

class ConnectionReconnect : public ::testing::Test {
  protected:
    // The first frame reads the loss, the second makes the new driver, and only then can a connect
    // event be meant for that driver. The sent list is cleared before the last frame, so what
    // remains in it was sent because of the reconnect.
    void dropAndReconnect() {
        f.network.pushDisconnect();
        f.frames(1);
        EXPECT_FALSE(f.connection->connectedToServer);
        EXPECT_TRUE(f.connection->ui.waitingVisible);
        f.frames(1);  // a new driver starts connecting at once
        f.network.pushConnect();
        f.clearSent();
        f.frames(1);
    }
    ClientFixture f;
};

TEST_F(ConnectionReconnect, ReconnectsAtOnceWithAFreshDriver) {
    f.connectAndClear();
    // Here made counts drivers ever created and alive those that still exist, so 2 made with 1
    // alive means the old driver was destroyed rather than left beside the new one.
    ASSERT_EQ(f.network.made, 1);
    f.network.pushDisconnect();
    f.frames(1);
    EXPECT_FALSE(f.connection->hasConnectionHandle());
    EXPECT_TRUE(f.connection->ui.waitingVisible);
    f.frames(1);
    EXPECT_EQ(f.network.made, 2);
    EXPECT_EQ(f.network.alive, 1);
    EXPECT_EQ(f.network.connectCalls.size(), 2u);
    EXPECT_TRUE(f.connection->hasConnectionHandle());
    // While the attempt runs no further driver is made.
    f.frames(5);
    EXPECT_EQ(f.network.made, 2);
}

// No reply to code 2 has been dispatched, so the client still lacks its start data and repeats all
// four requests in the order of a first connect.
TEST_F(ConnectionReconnect, BeforeTheVersionReplyAsksEverythingAgain) {
    f.connectAndClear();
    dropAndReconnect();
    EXPECT_EQ(f.network.sentCodes(), (std::vector<int>{2, 65, 20, 47}));
}

TEST_F(ConnectionReconnect, AfterTheVersionReplySendsOnlyHelloWithTheId) {
    FakeLoginScene login;
    f.connectAndClear();
    f.dispatch(2, "3;https://store.example/app");
    // This flag is what the version reply leaves behind; without it the reconnect would take the
    // path of the test above and the expectation below would fail for another reason.
    ASSERT_TRUE(f.connection->checkUpdate);
    f.connection->id = "12345678";
    dropAndReconnect();
    EXPECT_EQ(f.sentMessages(), (std::vector<Net_Message>{envelope(47, "12345678")}));
}

TEST_F(ConnectionReconnect, AStoredLoginLogsInAgainBeforeHello) {
    FakeLoginScene login;
    f.store->SetInt("login", 1);
    // Request 5 is built from these two stored values, the device id first and then the phone
    // number, joined by a comma.
    f.store->SetString("device_id", "0123456789abcdef0123456789abcdef");
    f.store->SetString("phone_number", "09120000000");
    f.connectAndClear();
    f.dispatch(2, "3;https://store.example/app");
    f.connection->id = "12345678";
    dropAndReconnect();
    EXPECT_EQ(f.sentMessages(),
              (std::vector<Net_Message>{envelope(5, "0123456789abcdef0123456789abcdef,09120000000"),
                                        envelope(47, "12345678")}));
}

TEST_F(ConnectionReconnect, AccountSentAgainAfterAReconnectKeepsThePlayerInPlace) {
    f.store->SetInt("login", 1);
    {
        // The block ends the fake login scene's life before the shop is loaded, so the account
        // parts below arrive with no login scene present.
        FakeLoginScene login;
        f.connectAndClear();
        f.dispatch(2, "3;link");
    }
    f.connection->id = "12345678";
    f.engine->loadScene("3-Shop");
    f.frames(1);
    dropAndReconnect();
    // The account reply comes in three parts told apart by the handler value 1, 2 or 3, all under
    // code 8.
    f.dispatch(8, "12345678,Ali,3,40,120", 1);
    f.dispatch(8, "900,0,0,0,", 2);
    f.dispatch(8, "0,0,,,,,0,,0,", 3);
    // Two seconds give a delayed scene change the time to happen, so a late jump out of the shop
    // would be caught as well.
    f.runFor(2);
    EXPECT_EQ(f.activeSceneName(), "3-Shop");
    // The new coin value proves the reply was read and applied; otherwise an ignored reply would
    // also leave the scene unchanged.
    EXPECT_EQ(f.connection->coin, "900");
}

TEST_F(ConnectionReconnect, ConnectClosesTheMatchPopUps) {
    client_testing::FakeMatch match;
    f.connectAndClear();
    f.connection->_gameManager = &match;
    dropAndReconnect();
    // The match was attached after the first connect, so the single cleaning counted here comes
    // from the drop and reconnect alone.
    EXPECT_EQ(match.popUpsCleaned, 1);
    // The match is a local and dies before the fixture, so the connection must let go of the
    // pointer first.
    f.connection->_gameManager = nullptr;
}

TEST(ConnectionSecondCopy, RunsOnItsOwnButStaysUnregistered) {
    ClientFixture f;
    f.frames(1);
    client::ConnectionSettings settings = f.settings;
    Connection& second = f.engine->activeScene().add<Connection>(settings);
    EXPECT_EQ(Connection::Instance(), f.connection);
    EXPECT_FALSE(second.persistent());
    f.frames(1);
    EXPECT_EQ(f.network.alive, 2);  // its own driver
    // Loading another scene destroys the copy, which belongs to the active scene, while the
    // registered connection is persistent and survives.
    f.engine->loadScene("1-Home");
    f.frames(1);
    EXPECT_EQ(Connection::Instance(), f.connection);
    EXPECT_EQ(f.network.alive, 1);  // the copy's driver went with its scene
}

TEST(ConnectionEndpoint, PrefersTheFirstIPv4AndFallsBackToTheFirstIPv6) {
    using Family = client::ResolvedAddress::Family;
    struct Case {
        std::vector<client::ResolvedAddress> answer;
        std::string chosen;
    };
    // In the first answer an IPv6 address stands in front, yet the IPv4 address behind it wins,
    // and the second IPv4 address is passed over. The second answer holds no IPv4 address, so the
    // first entry is taken.
    const Case cases[] = {
        {{{Family::IPv6, "2001:db8::1"}, {Family::IPv4, "192.0.2.1"}, {Family::IPv4, "192.0.2.2"}},
         "192.0.2.1"},
        {{{Family::IPv6, "2001:db8::1"}, {Family::IPv6, "2001:db8::2"}}, "2001:db8::1"},
    };
    for (const auto& c : cases) {
        protocol::ServerData settings;
        settings.connectToVPS = true;
        settings.serverOnlineIP = "play.example";
        settings.serverPort = 4000;
        std::string error;
        client::NameLookup lookup;
        lookup.addresses = c.answer;
        const auto endpoint = client::ChooseEndpoint(
            settings, [&](const std::string&) { return lookup; }, error);
        ASSERT_TRUE(endpoint.has_value());
        EXPECT_EQ(endpoint->address, c.chosen);
        EXPECT_EQ(endpoint->port, 4000);
    }
}

TEST(ConnectionEndpoint, FailedLookupsLogTheirLineAndRetryOnceASecondWithOneDriver) {
    using Outcome = client::NameLookup::Outcome;
    using Family = client::ResolvedAddress::Family;
    struct Case {
        client::NameLookup lookup;
        std::string line;
    };
    const Case cases[] = {
        {{Outcome::Answered, {}, ""}, "No IP addresses resolved for domain: play.example"},
        {{Outcome::Answered, {{Family::Other, ""}}, ""},
         "No suitable IP address (IPv4 or IPv6) found for domain: play.example"},
        {{Outcome::SocketError, {}, "Temporary failure"},
         "DNS resolution failed for domain play.example. Error: Temporary failure"},
        {{Outcome::OtherError, {}, "bad flags"},
         "Unexpected error occurred while resolving domain play.example: bad flags"},
    };
    for (const auto& c : cases) {
        // Declared before the fixture because the resolver writes into it by reference and must
        // not outlive it.
        std::vector<std::string> hosts;
        ClientFixture g(0.05, client::MyAppStore::cafebazaar, [&](client::ConnectionSettings& s) {
            s.serverData.connectToVPS = true;
            s.serverData.serverOnlineIP = "play.example";
            s.resolve = [&](const std::string& host) {
                hosts.push_back(host);
                return c.lookup;
            };
        });
        // The capture starts before the first frame, so the line of the very first lookup is
        // counted too.
        engine::LogCapture capture;
        g.frames(1);
        const std::size_t afterFirstFrame = hosts.size();
        ASSERT_EQ(afterFirstFrame, 1u);
        g.runFor(0.5);
        EXPECT_EQ(hosts.size(), 1u) << c.line;  // not again within the second
        // About 3.5 seconds have now run: one lookup at the start and one after each of the
        // seconds 1, 2 and 3 make four.
        g.runFor(3);
        EXPECT_EQ(hosts.size(), 4u) << c.line;  // once more every second
        // One copy of the line is expected per lookup, so a missing, doubled or foreign line fails
        // the comparison.
        EXPECT_EQ(capture.lines(), std::vector<std::string>(hosts.size(), c.line));
        EXPECT_EQ(g.network.alive, 1);
        EXPECT_TRUE(g.network.connectCalls.empty());
        EXPECT_TRUE(g.connection->ui.waitingVisible);
    }
}

}  // namespace
