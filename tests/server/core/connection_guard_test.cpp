// The guard of the connection table: a cap per source address, a time limit for
// connections that never log in, and room made for newcomers when the table is
// nearly full, never at a logged-in player's expense.
#include <gtest/gtest.h>

#include "tests/server/core/login_test_support.h"

namespace login_test {
namespace {

class ConnectionGuard : public LoginFixture {
  protected:
    /// True when the server still answers the connection test on `client`.
    bool served(Client& client) {
        client.clear();
        request(client, NetMsg_Main::testConnection, "ping");
        return !client.withCode(code(NetMsg_Main::testConnection)).empty();
    }
    bool closed(Client& client) {
        client.pump();
        return client.link->closedByServer;
    }
};

TEST_F(ConnectionGuard, AnAddressHoldsItsShareWhileOtherAddressesAreServed) {
    server.host->serverSettings.connectionsPerAddress = 3;
    std::vector<Client> flood;
    for (int i = 0; i < 5; ++i)
        flood.push_back(connect("10.1.1.1"));
    server.frames(2);
    int servedFromFlood = 0;
    for (Client& client : flood)
        servedFromFlood += served(client) ? 1 : 0;
    EXPECT_EQ(servedFromFlood, 3);

    Client other = connect("10.2.2.2");
    EXPECT_TRUE(served(other)) << "another address is let in at once";

    flood[0].link->disconnect();
    server.frames(2);
    int nowServed = 0;
    for (std::size_t i = 1; i < flood.size(); ++i)
        nowServed += served(flood[i]) ? 1 : 0;
    EXPECT_EQ(nowServed, 3) << "a waiting connect of the address got the freed place";
}

TEST_F(ConnectionGuard, AConnectionWithoutALoginIsClosedAfterTheWaitAndALoggedInOneStays) {
    server.host->serverSettings.loginWaitSeconds = 30;
    Client player = connect();
    ASSERT_FALSE(loginByPhone(player, "09121234567").empty());
    Client idle = connect();
    server.frameClock.setStep(0.25);
    server.runFor(29);
    EXPECT_FALSE(closed(idle));
    EXPECT_TRUE(served(idle)) << "traffic does not stand in for a login";
    server.runFor(2);
    EXPECT_TRUE(closed(idle));
    EXPECT_EQ(server.host->SessionOf(idle.connection()), nullptr);
    EXPECT_FALSE(closed(player));
    EXPECT_TRUE(served(player));
}

TEST_F(ConnectionGuard, ANearlyFullTableMakesRoomByClosingTheOldestThatWaitedWithoutALogin) {
    server.network.capacity = 16;  // nearly full at 15
    Client player = connect();
    const std::string id = loginByPhone(player, "09121234567");
    ASSERT_FALSE(id.empty());
    std::vector<Client> flood;
    for (int i = 0; i < 12; ++i)
        flood.push_back(connect("10.1.1." + std::to_string(i)));
    server.frameClock.setStep(0.25);
    server.runFor(6);  // the flood has waited longer than a login takes
    for (int i = 12; i < 30; ++i)
        flood.push_back(connect("10.1.1." + std::to_string(i)));
    server.frames(2);
    EXPECT_FALSE(closed(player)) << "a logged-in player is never pushed out";
    EXPECT_EQ(db().FindAccountWithId(id)->internalId, player.connection().InternalIdForRecord());
    // The oldest of the flood went first; the newest are still open.
    EXPECT_TRUE(closed(flood.front()));
    EXPECT_FALSE(closed(flood.back()));

    // The arrivals filled the table; once they too have waited long enough, room is
    // made again and a newcomer gets in behind the connects still waiting.
    server.runFor(6);
    Client newcomer = connect("10.9.9.9");
    ASSERT_TRUE(server.driver.framesUntil(
        [&] {
            for (Client& client : flood)
                closed(client);  // a pushed-out client lets its slot go once it has seen it
            return server.host->SessionOf(newcomer.connection()) != nullptr;
        },
        40));
    EXPECT_TRUE(served(newcomer));
    EXPECT_TRUE(served(player));
}

TEST_F(ConnectionGuard, PlayersArrivingTogetherIntoANearlyFullTableAllLogIn) {
    server.network.capacity = 16;  // nearly full at 15
    std::vector<Client> arrivals;
    for (int i = 0; i < 16; ++i)
        arrivals.push_back(connect("10.1.1." + std::to_string(i)));
    server.frames(2);
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        EXPECT_FALSE(closed(arrivals[i])) << "arrival " << i << " was pushed out while logging in";
    EXPECT_FALSE(loginByPhone(arrivals.front(), "09121234567").empty())
        << "the first to arrive, the first a push would have taken, logs in";
}

}  // namespace
}  // namespace login_test
