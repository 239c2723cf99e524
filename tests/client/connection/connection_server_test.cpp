// The connection against the in-process game server over the memory transport.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/memory_transport.h"
#include "tests/client/support/client_test_support.h"
#include "tests/support/server_harness.h"

namespace {

using client_testing::ClientFixture;

/// A client whose transport reaches the in-process server, both run frame by frame.
struct ClientAndServer : ::testing::Test {
    // Declared before the client because the client's transport refers to the server's network;
    // members are destroyed in reverse order, so the client goes first.
    testing_support::ServerHarness server;
    ClientFixture client{
        0.05, client::MyAppStore::cafebazaar, [this](client::ConnectionSettings& s) {
            s.makeTransport = [this] {
                return std::make_unique<platform::MemoryClientTransport>(server.network);
            };
        }};
    client_testing::FakeLoginScene login;

    // The client runs before the server, so an answer written in one step is read by the client in
    // the next step at the earliest.
    void step() {
        client.frames(1);
        server.frames(1);
    }
};

TEST_F(ClientAndServer, ConnectsAndReceivesTheConnectionTestEcho) {
    // The step limit turns a connection that never comes up into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 100 && !client.connection->connectedToServer; ++i)
        step();
    ASSERT_TRUE(client.connection->connectedToServer);

    protocol::Net_Message test;
    test.oprator = 59;
    test.data = "17";
    client::Connection::Instance()->SendPacketToServer(test);
    for (int i = 0; i < 100 && login.calls.empty(); ++i)
        step();
    EXPECT_THAT(login.calls, ::testing::ElementsAre("TestConnection:17"));
}

TEST_F(ClientAndServer, TheClientClockIsSetFromTheServersAnswer) {
    server.unixClock.set(1'800'000'000);
    // The text "0" stands for a clock that has not started, so the loop ends at the first value
    // taken from the server.
    for (int i = 0; i < 200 && client.connection->serverUnixTime == "0"; ++i)
        step();
    ASSERT_NE(client.connection->serverUnixTime, "0") << "the clock never started";
    const auto started = std::stoll(client.connection->serverUnixTime);
    EXPECT_GE(started, 1'800'000'000);
    EXPECT_LE(started, 1'800'000'001) << "at most one tick of its own since the answer";
}

}  // namespace
