/*
 * Checks the in-memory transport, where a network object links server and client ends without
 * sockets or waiting. What one end does becomes visible to the other only when that other end
 * updates, so the tests decide the order of events by the order of their update calls. On that
 * basis they follow a connection from connect through accept, data and Disconnect to the end of
 * its id, and check the limits on payload size, connections per address and table size. The last
 * test covers the list of connections with new events.
 */
#include "platform/memory_transport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Gives payloads a vector type to compare with. The call's parentheses also keep commas inside the
// braces from splitting a test macro's arguments.
std::vector<std::uint8_t> bytes(std::initializer_list<std::uint8_t> values) {
    return values;
}

class MemoryTransportTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.listen(0)); }

    /// Connects `client` and runs both updates so each side sees the other.
    ConnectionId connectFully(MemoryClientTransport& client) {
        // The order matters: the server's update takes the connect in, accept hands out the id,
        // and the client's update then delivers its Connect event. No other connect may be
        // waiting, or accept could return that one's id instead.
        EXPECT_TRUE(client.connect("127.0.0.1", server.port()));
        server.update();
        const ConnectionId id = server.accept();
        client.update();
        EXPECT_EQ(client.pop().type, NetworkEvent::Type::Connect);
        return id;
    }

    // Declared before the server, which is built on it, so the network exists first and is
    // destroyed last.
    MemoryNetwork network;
    MemoryServerTransport server{network};
};

TEST_F(MemoryTransportTest, NothingMovesUntilTheReceiverUpdates) {
    MemoryClientTransport client(network);
    // Only the port has to match; the address text plays no part in finding the server.
    ASSERT_TRUE(client.connect("ignored", server.port()));
    EXPECT_EQ(server.accept(), kNoConnection) << "taken in before the server's update";
    EXPECT_FALSE(client.send(Channel::Reliable, bytes({1}))) << "sent before the Connect event";

    server.update();
    const ConnectionId id = server.accept();
    // The client end can tell which id the server gave it, so tests can match the two sides
    // without relying on accept order.
    ASSERT_EQ(id, client.serverSideId());
    EXPECT_FALSE(client.connected()) << "connected before the client's own update";

    client.update();
    EXPECT_TRUE(client.connected());
    EXPECT_EQ(client.pop().type, NetworkEvent::Type::Connect);

    ASSERT_TRUE(client.send(Channel::Unreliable, bytes({7, 8})));
    // The payload has been sent but the server has not updated since, so there is nothing to pop
    // yet.
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Empty);
    server.update();
    const NetworkEvent data = server.popEvent(id);
    EXPECT_EQ(data.type, NetworkEvent::Type::Data);
    EXPECT_EQ(data.channel, Channel::Unreliable);
    EXPECT_EQ(data.payload, bytes({7, 8}));

    ASSERT_TRUE(server.send(id, Channel::Reliable, bytes({9})));
    EXPECT_EQ(client.pop().type, NetworkEvent::Type::Empty);
    client.update();
    const NetworkEvent reply = client.pop();
    EXPECT_EQ(reply.type, NetworkEvent::Type::Data);
    EXPECT_EQ(reply.channel, Channel::Reliable);
    EXPECT_EQ(reply.payload, bytes({9}));
}

TEST_F(MemoryTransportTest, ConnectionsAreAcceptedInConnectOrder) {
    std::vector<std::unique_ptr<MemoryClientTransport>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<MemoryClientTransport>(network));
    }
    // Connect in an order that differs from construction order.
    for (int index : {2, 0, 1}) {
        // Accepting in construction order would return client 0 first and fail; the expected order
        // is 2, 0, 1.
        ASSERT_TRUE(clients[index]->connect("", server.port()));
    }
    server.update();
    for (int index : {2, 0, 1}) {
        EXPECT_EQ(server.accept(), clients[index]->serverSideId());
    }
    EXPECT_EQ(server.accept(), kNoConnection);
}

TEST_F(MemoryTransportTest, DisconnectFollowsEarlierDataAndEndsTheId) {
    MemoryClientTransport client(network);
    const ConnectionId id = connectFully(client);
    ASSERT_TRUE(client.send(Channel::Reliable, bytes({1})));
    client.disconnect();
    EXPECT_FALSE(client.connected());
    EXPECT_FALSE(client.send(Channel::Reliable, bytes({2})));

    // Accepted although nobody will read it: success means the server still believes the link is
    // open, not that the payload arrives.
    EXPECT_TRUE(server.send(id, Channel::Reliable, bytes({3})))
        << "the server cannot know of the disconnect before its update";
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Empty);

    // A single update takes in both the data and the disconnect. Sending is refused from here on,
    // while the two events remain to be popped in order.
    server.update();
    EXPECT_FALSE(server.send(id, Channel::Reliable, bytes({4})));
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Data);
    EXPECT_EQ(network.openLinks(), 1u) << "the id lives until its Disconnect is popped";
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Disconnect);
    // Popping the Disconnect is what releases the link, so a server that never pops it would keep
    // the link open.
    EXPECT_EQ(network.openLinks(), 0u);
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Empty);
    EXPECT_FALSE(server.send(id, Channel::Reliable, bytes({5})));
}

TEST_F(MemoryTransportTest, DestroyingAClientEndDisconnectsIt) {
    auto client = std::make_unique<MemoryClientTransport>(network);
    const ConnectionId id = connectFully(*client);
    // No explicit disconnect: destroying the client end has to tell the server by itself.
    client.reset();
    server.update();
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Disconnect);
}

TEST_F(MemoryTransportTest, ConnectAndLeaveBeforeTheServerLooksStillShowsBoth) {
    MemoryClientTransport client(network);
    ASSERT_TRUE(client.connect("", server.port()));
    client.disconnect();
    server.update();
    // The connection is already over, yet it is accepted as usual and then reports its end, so a
    // server sees an id before the Disconnect that belongs to it.
    const ConnectionId id = server.accept();
    ASSERT_NE(id, kNoConnection);
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Disconnect);
}

TEST_F(MemoryTransportTest, IdsAreNeverReusedAfterAReconnect) {
    MemoryClientTransport client(network);
    const ConnectionId first = connectFully(client);
    client.disconnect();
    server.update();
    // Finishes the old id completely before the same client end connects again.
    ASSERT_EQ(server.popEvent(first).type, NetworkEvent::Type::Disconnect);

    const ConnectionId second = connectFully(client);
    EXPECT_GT(second, first);
    EXPECT_EQ(server.popEvent(first).type, NetworkEvent::Type::Empty);
    EXPECT_TRUE(server.send(second, Channel::Reliable, bytes({1})));
    EXPECT_FALSE(server.send(first, Channel::Reliable, bytes({1})));
}

TEST_F(MemoryTransportTest, RefusesUnknownIdsAndOversizedPayloads) {
    MemoryClientTransport client(network);
    const ConnectionId id = connectFully(client);
    // Both sizes come from the network's own limit: exactly maxPayload passes and one byte more is
    // refused, in either direction.
    const std::vector<std::uint8_t> largest(network.maxPayload, 0x41);
    const std::vector<std::uint8_t> tooLarge(network.maxPayload + 1, 0x41);

    EXPECT_TRUE(server.send(id, Channel::Reliable, largest));
    EXPECT_TRUE(client.send(Channel::Unreliable, largest));
    EXPECT_FALSE(server.send(id, Channel::Reliable, tooLarge));
    EXPECT_FALSE(client.send(Channel::Reliable, tooLarge));

    for (const ConnectionId unknown : {kNoConnection, id + 1, ConnectionId{999}}) {
        EXPECT_FALSE(server.send(unknown, Channel::Reliable, bytes({1}))) << unknown;
        EXPECT_EQ(server.popEvent(unknown).type, NetworkEvent::Type::Empty) << unknown;
    }
}

TEST_F(MemoryTransportTest, OnlyOneServerAndOnlyItsPort) {
    MemoryServerTransport second(network);
    // The network already has a server, so a second one is refused even on a different port, and
    // it stays not listening.
    EXPECT_FALSE(second.listen(1234));
    EXPECT_FALSE(second.listening());

    MemoryClientTransport client(network);
    // Refused at the call itself. The client end stays usable, as the successful connect on the
    // next line shows.
    EXPECT_FALSE(client.connect("", static_cast<std::uint16_t>(server.port() + 1)));
    ASSERT_TRUE(client.connect("", server.port()));
    EXPECT_FALSE(client.connect("", server.port())) << "a second connect while one is open";
}

namespace {

std::unique_ptr<MemoryClientTransport> clientFrom(MemoryNetwork& network, const char* address) {
    auto client = std::make_unique<MemoryClientTransport>(network);
    // Set before connecting, because the per-address cap decides by this address when the server
    // takes the connect in.
    client->setSourceAddress(address);
    return client;
}

}  // namespace

TEST_F(MemoryTransportTest, AServerCloseEndsTheLinkOnBothSidesAndFreesTheClientEnd) {
    MemoryClientTransport client(network);
    const ConnectionId id = connectFully(client);
    ASSERT_TRUE(client.send(Channel::Reliable, bytes({1})));
    // Brings the payload into the server's queue, so the close below has something unpopped to
    // drop.
    server.update();
    server.close(id);
    EXPECT_EQ(server.popEvent(id).type, NetworkEvent::Type::Disconnect)
        << "what was not popped yet is dropped";
    EXPECT_FALSE(server.send(id, Channel::Reliable, bytes({2})));
    EXPECT_EQ(network.openLinks(), 0u);

    // The client learns of the close only in its own update, and can connect again after that.
    client.update();
    EXPECT_EQ(client.pop().type, NetworkEvent::Type::Disconnect);
    EXPECT_FALSE(client.connected());
    const ConnectionId again = connectFully(client);
    EXPECT_NE(again, id);
    server.close(id);  // a gone id: nothing
    EXPECT_TRUE(server.send(again, Channel::Reliable, bytes({3})));
}

TEST_F(MemoryTransportTest, AConnectPastTheAddressCapOrTheTableWaitsUntilThereIsRoom) {
    // Each row blocks the third client for one reason only. In the first, the address already has
    // its 2 connections while the table has room for 10. In the second, a cap of 0 means no cap,
    // as two clients from one address get in, and the table of 2 is full even for another address.
    struct Case {
        const char* name;
        std::size_t perAddress;
        std::size_t capacity;
        const char* thirdAddress;
    } cases[] = {
        {"the address holds its share", 2, 10, "10.0.0.1"},
        {"the table is full", 0, 2, "10.0.0.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh network per case, so links and ids from one row cannot affect the next.
        MemoryNetwork net;
        net.capacity = c.capacity;
        MemoryServerTransport end(net);
        ASSERT_TRUE(end.listen(0));
        end.setConnectionsPerAddress(c.perAddress);
        auto first = clientFrom(net, "10.0.0.1");
        auto second = clientFrom(net, "10.0.0.1");
        auto third = clientFrom(net, c.thirdAddress);
        for (auto* client : {first.get(), second.get(), third.get()})
            ASSERT_TRUE(client->connect("", end.port()));
        end.update();
        const ConnectionId a = end.accept();
        const ConnectionId b = end.accept();
        EXPECT_NE(b, kNoConnection);
        EXPECT_EQ(end.accept(), kNoConnection) << "the third gets no answer yet";

        // A second update without any change shows that waiting does not wear the limit down.
        end.update();
        EXPECT_EQ(end.accept(), kNoConnection) << "and none while there is no room";
        end.close(a);
        EXPECT_EQ(end.popEvent(a).type, NetworkEvent::Type::Disconnect);
        // The third client has not called connect again: its first request stayed pending, and
        // this update takes it in now that a connection has been closed and its Disconnect popped.
        end.update();
        EXPECT_EQ(end.accept(), third->serverSideId()) << "room again: it is taken in";
    }
}

TEST_F(MemoryTransportTest, OtherAddressesAreServedWhileOneAddressHoldsItsShare) {
    server.setConnectionsPerAddress(1);
    auto held = clientFrom(network, "10.0.0.1");
    auto sameAddress = clientFrom(network, "10.0.0.1");
    auto otherAddress = clientFrom(network, "10.0.0.2");
    // Uses up the address's whole share of 1.
    connectFully(*held);
    ASSERT_TRUE(sameAddress->connect("", server.port()));
    ASSERT_TRUE(otherAddress->connect("", server.port()));
    server.update();
    // The blocked client asked first but is passed over, so one that waits does not hold up those
    // behind it.
    EXPECT_EQ(server.accept(), otherAddress->serverSideId());
    EXPECT_EQ(server.accept(), kNoConnection);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(MemoryTransportTest, OnlyConnectionsGivenEventsAreReadyEachOnceInArrivalOrder) {
    MemoryClientTransport idle(network), busy(network), leaving(network);
    connectFully(idle);
    const ConnectionId busyId = connectFully(busy);
    const ConnectionId leavingId = connectFully(leaving);
    EXPECT_TRUE(server.takeReady().empty()) << "connecting alone gives no event";

    // Two events for one connection, which must still be listed once, at the place of the first.
    ASSERT_TRUE(busy.send(Channel::Reliable, bytes({1})));
    ASSERT_TRUE(busy.send(Channel::Reliable, bytes({2})));
    leaving.disconnect();
    server.update();
    EXPECT_EQ(server.takeReady(), (std::vector<ConnectionId>{busyId, leavingId}));
    EXPECT_TRUE(server.takeReady().empty()) << "taken once, listed once";

    // Events left unpopped are not listed again; a new event lists the connection again.
    ASSERT_TRUE(busy.send(Channel::Reliable, bytes({3})));
    // The payloads 1 and 2 are still unpopped, so the id reappears because of the third payload
    // alone.
    server.update();
    EXPECT_EQ(server.takeReady(), (std::vector<ConnectionId>{busyId}));

    server.close(busyId);
    EXPECT_EQ(server.takeReady(), (std::vector<ConnectionId>{busyId}))
        << "a close from this side is an event too";
}

}  // namespace
}  // namespace platform
