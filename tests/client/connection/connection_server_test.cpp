// The connection against the in-process game server over the memory transport.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/memory_transport.h"
#include "tests/client/support/client_test_support.h"
#include "tests/support/server_harness.h"

namespace {

using client_testing::ClientFixture;

TEST(ConnectionAgainstServer, ConnectsAndReceivesTheConnectionTestEcho) {
    testing_support::ServerHarness server;
    ClientFixture client(0.05, client::MyAppStore::cafebazaar, [&](client::ConnectionSettings& s) {
        s.makeTransport = [&] {
            return std::make_unique<platform::MemoryClientTransport>(server.network);
        };
    });
    client_testing::FakeLoginScene login;
    auto step = [&] {
        client.frames(1);
        server.frames(1);
    };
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

}  // namespace
