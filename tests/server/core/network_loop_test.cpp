// The per-frame walk over the connection list, and the single-server rule.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/memory_transport.h"
#include "protocol/message_codes.h"
#include "server/core/server_code.h"
#include "server/services/storage/mongo.h"
#include "server/store/sqlite_store.h"
#include "tests/support/server_harness.h"

namespace {

using protocol::NetMsg_Main;
using testing_support::ServerHarness;
using testing_support::TestClient;

// Steps a test server frame by frame and checks its connection lists, its single instance and the
// accounts' online marks. Clients live on a network in memory; what they send or close is queued
// until frames() lets the server walk its list. An echo request serves as the probe, since its
// text comes back only if the connection was visited. The last tests tie accounts to connections
// and expect the mark -1 once the connection or the server has gone.
constexpr int kEcho = protocol::code(NetMsg_Main::testConnection);

// Also checks, on each call, that the two lists run in parallel. EXPECT is used because ASSERT
// cannot stand in a function that returns a value.
std::vector<platform::ConnectionId> idsOf(const server::ServerCode& host) {
    std::vector<platform::ConnectionId> ids;
    for (const auto& c : host.m_connectionDetailes)
        ids.push_back(c.internalId);
    EXPECT_EQ(ids, host.m_connections) << "both lists hold the same connections in the same order";
    return ids;
}

/// `count` clients, connected and taken in by one frame.
std::vector<std::unique_ptr<TestClient>> ConnectedClients(ServerHarness& server, int count) {
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < count; ++i)
        clients.push_back(server.connect());
    server.frames(1);
    return clients;
}

TEST(NetworkLoop, AcceptsEveryPendingConnectionInOneFrameInOrder) {
    ServerHarness server;
    auto a = server.connect();
    auto b = server.connect();
    // Started after the connects but before the frame, so the lines it holds come from taking the
    // clients in.
    engine::LogCapture log;
    server.frames(1);
    EXPECT_EQ(idsOf(*server.host),
              (std::vector<platform::ConnectionId>{a->serverSideId(), b->serverSideId()}));
    EXPECT_TRUE(log.contains("User Connected " + std::to_string(a->serverSideId())));
    EXPECT_TRUE(log.contains("User Connected " + std::to_string(b->serverSideId())));
    a->send(kEcho, "a");
    b->send(kEcho, "b");
    server.frames(1);
    ASSERT_EQ(a->receive().size(), 1u);
    ASSERT_EQ(b->receive().size(), 1u);
}

TEST(NetworkLoop, DisconnectInTheMiddleMovesTheLastIntoItsSlotAndVisitsItThisFrame) {
    ServerHarness server;
    auto a = server.connect();
    auto b = server.connect();
    auto c = server.connect();
    server.frames(1);

    // Slot 0 of a, b, c goes: c moves into it and the list becomes c, b. The walk has to look at
    // slot 0 again, or c's message would wait a frame.
    a->disconnect();
    c->send(kEcho, "late in the list");
    engine::LogCapture log;
    server.frames(1);

    EXPECT_EQ(idsOf(*server.host),
              (std::vector<platform::ConnectionId>{c->serverSideId(), b->serverSideId()}));
    EXPECT_TRUE(log.contains("User Disconnected " + std::to_string(a->serverSideId())));
    const auto replies = c->receive();
    ASSERT_EQ(replies.size(), 1u) << "the moved connection's event is handled in the same frame";
    EXPECT_EQ(replies[0].data, "late in the list");
}

TEST(NetworkLoop, DisconnectOfTheLastShrinksBothListsAndEndsTheWalk) {
    ServerHarness server;
    auto a = server.connect();
    auto b = server.connect();
    server.frames(1);
    // The last slot has nothing to be filled with, so a keeps its place and the walk must stop at
    // the new end.
    b->disconnect();
    server.frames(1);
    EXPECT_EQ(idsOf(*server.host), (std::vector<platform::ConnectionId>{a->serverSideId()}));
}

TEST(NetworkLoop, EveryConnectionDisconnectingInOneFrameEmptiesTheLists) {
    ServerHarness server;
    auto clients = ConnectedClients(server, 5);
    // Each removal pulls another closing connection into the current slot, so the walk has to stay
    // there until the list is empty.
    for (auto& c : clients)
        c->disconnect();
    server.frames(1);
    EXPECT_TRUE(server.host->m_connections.empty());
    EXPECT_TRUE(server.host->m_connectionDetailes.empty());
}

TEST(NetworkLoop, EventsPastTheFramesBudgetWaitForTheNextFramesInOrderAndNoneIsLost) {
    ServerHarness server;
    auto clients = ConnectedClients(server, 8);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i]->send(kEcho, "first " + std::to_string(i));
        clients[i]->send(kEcho, "second " + std::to_string(i));
    }
    // Closing this one makes the last connection move into its slot while messages are still
    // waiting, which is where an event could get lost or be handled twice.
    clients[6]->disconnect();
    // Every reading of the frame's work clock finds another 0.6 ms of work done.
    server.frameClock.setWorkPerReading(0.0006);
    server.frames(1);
    EXPECT_TRUE(clients.back()->receive().empty()) << "the last connection waits for a later frame";

    // Replies arrive over several frames, so they are gathered per client across calls.
    std::vector<std::vector<std::string>> got(clients.size());
    // Runs frames until the condition holds, at most 50, so a lost event fails the test instead of
    // hanging it.
    ASSERT_TRUE(server.driver.framesUntil(
        [&] {
            for (std::size_t i = 0; i < clients.size(); ++i)
                if (i != 6)
                    for (const auto& reply : clients[i]->receive())
                        got[i].push_back(reply.data.value_or(""));
            // Done when the last client has both replies and 8 - 1 = 7 connections remain.
            return got.back().size() == 2 && server.host->m_connections.size() == 7;
        },
        50));
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (i == 6)
            continue;
        // An exact match, so a missing, doubled or swapped reply fails.
        EXPECT_EQ(got[i], (std::vector<std::string>{"first " + std::to_string(i),
                                                    "second " + std::to_string(i)}))
            << "connection " << i;
    }
}

TEST(NetworkLoop, ConnectionIdsAreNeverReusedWithinARun) {
    ServerHarness server;
    auto a = server.connect();
    server.frames(1);
    // Kept before the disconnect, to be compared with the next id and looked up once it is gone.
    const auto first = a->serverSideId();
    a->disconnect();
    server.frames(1);
    auto b = server.connect();
    server.frames(1);
    EXPECT_NE(b->serverSideId(), first);
    // A stale id must find no connection, so a reply meant for the old client cannot reach the new
    // one.
    EXPECT_FALSE(server.host->ConnectionOf(static_cast<std::int64_t>(first)).IsCreated());
}

TEST(ServerCodeInstance, ASecondServerRemovesItselfAndTheFirstKeepsServing) {
    ServerHarness server;
    auto a = server.connect();
    server.frames(1);
    // A network of its own keeps the second server's transport apart from the first one's clients.
    platform::MemoryNetwork otherNetwork;
    auto& second = server.engine->activeScene().add<server::ServerCode>(
        server.host->links, testing_support::TestServerData(),
        std::make_unique<platform::MemoryServerTransport>(otherNetwork));
    // It is marked destroyed as soon as it is added, before a frame has run.
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(server::ServerCode::Instance(), server.host);
    // Lets the removal run its course; that must not clear the instance or stop the first server
    // from listening.
    server.frames(2);
    EXPECT_EQ(server::ServerCode::Instance(), server.host);
    EXPECT_TRUE(server.host->listening());
    a->send(kEcho, "still here");
    server.frames(1);
    EXPECT_EQ(a->receive().size(), 1u);
    EXPECT_EQ(server.host->m_connections.size(), 1u);
}

TEST(ServerCodeInstance, PrintsServerStartOnTheFirstFrameOnly) {
    // Has to stand before the harness, so that nothing logged from the start on is missed.
    engine::LogCapture log;
    ServerHarness server;
    server.frames(3);
    int starts = 0;
    for (const auto& line : log.lines())
        starts += line == "server Start";
    EXPECT_EQ(starts, 1);
}

TEST(ServerCodeInstance, SaysSoWhenTheCapacityIsMoreThanTheTransportHolds) {
    // 4095 is the most the message itself allows, and 5000 lies above it.
    for (const int ccu : {4095, 5000}) {
        engine::LogCapture log;
        protocol::ServerData data = testing_support::TestServerData();
        data.ccu = ccu;
        ServerHarness server(data);
        server.frames(1);
        EXPECT_EQ(
            log.contains("ccu 5000 is more than the transport holds: at most 4095 connections"),
            ccu == 5000)
            << "ccu " << ccu;
    }
}

}  // namespace

namespace {

TEST(DisconnectSteps, AnOnlineAccountGoesOfflineAndOthersAreUntouched) {
    ServerHarness server;
    auto a = server.connect();
    auto b = server.connect();
    server.frames(1);
    Mongo& db = server.host->links.db;
    Model_UserAccount onA;
    onA.id = "11111111";
    // This id is the link between an account and its connection, and it is how the disconnect
    // finds whom to mark.
    onA.internalId = static_cast<int>(a->serverSideId());
    Model_UserAccount onB;
    onB.id = "22222222";
    onB.internalId = static_cast<int>(b->serverSideId());
    db.userAccounts.insertOne(onA);
    db.userAccounts.insertOne(onB);

    a->disconnect();
    server.frames(1);
    EXPECT_EQ(db.FindAccountWithId("11111111")->internalId, -1);
    EXPECT_EQ(db.FindAccountWithId("22222222")->internalId, onB.internalId);
}

TEST(DisconnectSteps, ShutdownMarksEveryAccountOffline) {
    // Kept outside the block because the database name is needed again to open the file.
    const auto data = testing_support::TestServerData();
    {
        ServerHarness server(data);
        auto a = server.connect();
        server.frames(1);
        Model_UserAccount on;
        on.id = "33333333";
        on.internalId = static_cast<int>(a->serverSideId());
        server.host->links.db.userAccounts.insertOne(on);
        // Destroys the engine while the harness lives on.
        server.engine.reset();  // the shutdown steps run, the data folder stays
        // Read the file directly: opening it through Mongo would reset the marks itself.
        auto store = store::SqliteStore::open(server.dataDir() / (data.databaseName + ".db"));
        // An empty filter is enough, since one account is stored.
        const auto stored = store->findOne(store::Collection::UserAccount, {});
        // Stops the test here if nothing was found, before the result is read.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->get<Model_UserAccount>().internalId, -1);
    }
}

}  // namespace
