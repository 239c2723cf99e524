// Real ENet over loopback: server and clients are serviced in turn on this
// thread, each wait bounded by update(waitMs) and each test by a few seconds.
#include "platform/enet_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Limits each single wait, not the whole test. A wait ends as soon as its condition holds, so only
// a failing one takes this long.
constexpr auto kPatience = std::chrono::seconds(5);

// Fills a buffer with bytes that depend on their position: 7, 138, 18 and so on. The sequence
// repeats only every 251 bytes, a prime, so a piece of a large payload that is lost, swapped or
// put back at a round offset such as 256 changes the content and not just the length.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) % 251);
    }
    return bytes;
}

class EnetTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<EnetServerTransport>();
        // Port 0 lets the system pick a free port, which port() then reports; no test depends on a
        // fixed number being available.
        ASSERT_TRUE(server->listen(0));
        ASSERT_NE(server->port(), 0);
    }

    /// Services the server and `clients` until `done` holds; false after kPatience.
    bool serviceUntil(const std::function<bool()>& done,
                      std::initializer_list<EnetClientTransport*> clients) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // One test destroys the server and keeps waiting on its client, so the server may be
            // null here.
            if (server) {
                server->update();
            }
            for (EnetClientTransport* client : clients) {
                // The short wait lets the client sleep for traffic instead of spinning, and is
                // brief enough to get back to the server soon.
                client->update(2);
            }
            // Asked once per round, after everyone was serviced, and not again once it returned
            // true. Conditions may therefore have side effects, such as accepting an id or popping
            // an event.
            if (done()) {
                return true;
            }
        }
        return false;
    }

    /// Connects `client` and returns its server-side id once both sides agree.
    ConnectionId connect(EnetClientTransport& client) {
        EXPECT_TRUE(client.connect("127.0.0.1", server->port()));
        ConnectionId id = kNoConnection;
        const bool done = serviceUntil(
            [&] {
                // Accepting hands an id out once. Without this check, a later round in which the
                // client is still not connected would overwrite the id with kNoConnection.
                if (id == kNoConnection) {
                    id = server->accept();
                }
                // The two sides finish the handshake at different moments, so both must be
                // checked.
                return id != kNoConnection && client.connected();
            },
            {&client});
        EXPECT_TRUE(done) << "no connection within the time-out";
        // Takes the Connect event off the queue, so the first event a test pops is one it caused
        // itself.
        EXPECT_EQ(client.pop().type, NetworkEvent::Type::Connect);
        return id;
    }

    /// The next server event of `id`, waiting for one to arrive.
    NetworkEvent nextServerEvent(ConnectionId id, EnetClientTransport& client) {
        NetworkEvent event;
        serviceUntil(
            [&] {
                // Pops at most one event per call and leaves the others queued, so repeated calls
                // return them in order. If the wait times out, the caller gets an Empty event and
                // its own expectation fails.
                event = server->popEvent(id);
                return event.type != NetworkEvent::Type::Empty;
            },
            {&client});
        return event;
    }

    // The client-side counterpart. The server, if there still is one, is serviced during the wait,
    // so a reply it has queued can leave.
    NetworkEvent nextClientEvent(EnetClientTransport& client) {
        NetworkEvent event;
        serviceUntil(
            [&] {
                event = client.pop();
                return event.type != NetworkEvent::Type::Empty;
            },
            {&client});
        return event;
    }

    std::unique_ptr<EnetServerTransport> server;
};

TEST_F(EnetTransportTest, RoundTripOnBothChannels) {
    EnetClientTransport client;
    const ConnectionId id = connect(client);
    ASSERT_NE(id, kNoConnection);

    for (const Channel channel : {Channel::Reliable, Channel::Unreliable}) {
        SCOPED_TRACE(static_cast<int>(channel));
        // The channel number is part of the payload, so a message left over from the first pass
        // cannot be taken for one of the second.
        const std::vector<std::uint8_t> up = {1, 2, static_cast<std::uint8_t>(channel)};
        ASSERT_TRUE(client.send(channel, up));
        const NetworkEvent received = nextServerEvent(id, client);
        EXPECT_EQ(received.type, NetworkEvent::Type::Data);
        EXPECT_EQ(received.channel, channel);
        EXPECT_EQ(received.payload, up);

        const std::vector<std::uint8_t> down = {9, static_cast<std::uint8_t>(channel)};
        ASSERT_TRUE(server->send(id, channel, down));
        const NetworkEvent reply = nextClientEvent(client);
        EXPECT_EQ(reply.type, NetworkEvent::Type::Data);
        EXPECT_EQ(reply.channel, channel);
        EXPECT_EQ(reply.payload, down);
    }
}

TEST_F(EnetTransportTest, PayloadsLargerThanOneDatagramArriveWhole) {
    EnetClientTransport client;
    const ConnectionId id = connect(client);
    const std::vector<std::uint8_t> largest = pattern(kMaxPayloadBytes);
    // Keeps the test meaningful: if the limit ever dropped to the size of a single datagram,
    // nothing would be split and the checks below would prove nothing.
    ASSERT_GT(largest.size(), 1400u);

    for (const Channel channel : {Channel::Reliable, Channel::Unreliable}) {
        SCOPED_TRACE(static_cast<int>(channel));
        ASSERT_TRUE(server->send(id, channel, largest));
        const NetworkEvent reply = nextClientEvent(client);
        EXPECT_EQ(reply.channel, channel);
        EXPECT_EQ(reply.payload, largest);
    }
    ASSERT_TRUE(client.send(Channel::Reliable, largest));
    EXPECT_EQ(nextServerEvent(id, client).payload, largest);
}

TEST_F(EnetTransportTest, RefusesPayloadsAboveTheLimitAndUnknownIds) {
    EnetClientTransport client;
    const ConnectionId id = connect(client);
    // One byte over the limit. The previous test sends exactly the limit, so the two together fix
    // the boundary.
    const std::vector<std::uint8_t> tooLarge(kMaxPayloadBytes + 1, 0x41);
    const std::vector<std::uint8_t> small = {1};
    for (const Channel channel : {Channel::Reliable, Channel::Unreliable}) {
        EXPECT_FALSE(server->send(id, channel, tooLarge));
        EXPECT_FALSE(client.send(channel, tooLarge));
    }
    // Only one connection has been made, so the id after it belongs to nobody.
    for (const ConnectionId unknown : {kNoConnection, id + 1}) {
        EXPECT_FALSE(server->send(unknown, Channel::Reliable, small)) << unknown;
        EXPECT_EQ(server->popEvent(unknown).type, NetworkEvent::Type::Empty) << unknown;
    }
}

TEST_F(EnetTransportTest, DisconnectEndsTheIdAndIdsAreNeverReused) {
    EnetClientTransport client;
    const ConnectionId first = connect(client);
    const std::vector<std::uint8_t> payload = {4, 2};
    ASSERT_TRUE(client.send(Channel::Reliable, payload));
    // Follows the send with no update in between, so the payload may still be waiting to leave. It
    // must be delivered all the same, ahead of the Disconnect.
    client.disconnect();
    EXPECT_FALSE(client.connected());
    // The client refuses at once, without needing an update to learn of its own disconnect.
    EXPECT_FALSE(client.send(Channel::Reliable, payload));

    // What was sent before the disconnect comes first, then the Disconnect.
    EXPECT_EQ(nextServerEvent(first, client).payload, payload);
    EXPECT_EQ(nextServerEvent(first, client).type, NetworkEvent::Type::Disconnect);
    EXPECT_FALSE(server->send(first, Channel::Reliable, payload));
    // Popping the Disconnect was the last use of this id; from here on it behaves like an unknown
    // one.
    EXPECT_EQ(server->popEvent(first).type, NetworkEvent::Type::Empty);

    // ENet hands the same peer slot to the next connection; the id must differ.
    const ConnectionId second = connect(client);
    // Larger, not merely different: ids grow, so one kept from an old connection cannot come to
    // mean a newer one.
    EXPECT_GT(second, first);
    EXPECT_FALSE(server->send(first, Channel::Reliable, payload));
    EXPECT_TRUE(server->send(second, Channel::Reliable, payload));
}

TEST_F(EnetTransportTest, SendsAreRefusedOnceTheDisconnectIsTakenIn) {
    EnetClientTransport client;
    const ConnectionId id = connect(client);
    client.disconnect();
    // Wait until an update has seen the disconnect, without popping it yet.
    ASSERT_TRUE(
        serviceUntil([&] { return !server->send(id, Channel::Reliable, pattern(4)); }, {&client}));
    // Still queued, which shows that the refusal came from the update and did not depend on this
    // pop.
    EXPECT_EQ(server->popEvent(id).type, NetworkEvent::Type::Disconnect);
}

TEST_F(EnetTransportTest, SeveralClientsGetDistinctIds) {
    EnetClientTransport a;
    EnetClientTransport b;
    const ConnectionId idA = connect(a);
    const ConnectionId idB = connect(b);
    EXPECT_NE(idA, idB);
    ASSERT_TRUE(server->send(idB, Channel::Reliable, pattern(3)));
    EXPECT_EQ(nextClientEvent(b).payload, pattern(3));
    EXPECT_EQ(a.pop().type, NetworkEvent::Type::Empty);
}

TEST_F(EnetTransportTest, ClientsLearnAtOnceThatTheServerWentAway) {
    EnetClientTransport client;
    connect(client);
    // From here on serviceUntil updates the client alone while it waits for the Disconnect.
    server.reset();
    EXPECT_EQ(nextClientEvent(client).type, NetworkEvent::Type::Disconnect);
    EXPECT_FALSE(client.connected());
}

TEST(EnetServerTransport, ListensOnlyOnce) {
    EnetServerTransport server;
    EXPECT_EQ(server.port(), 0);
    ASSERT_TRUE(server.listen(0));
    EXPECT_FALSE(server.listen(0));
    EnetServerTransport rival;
    // Uses the real port of the first server, since asking for 0 again would simply get another
    // free one.
    EXPECT_FALSE(rival.listen(server.port())) << "the port is taken";
    EXPECT_FALSE(rival.listening());
}

TEST_F(EnetTransportTest, OnlyConnectionsThatSentAreReadyAndAReplyLeavesOnTheFlush) {
    EnetClientTransport idle;
    EnetClientTransport asking;
    connect(idle);
    const ConnectionId askingId = connect(asking);
    // Throws away whatever connecting may have listed, so that only the question below can make a
    // connection ready.
    server->takeReady();

    const auto question = pattern(40);
    ASSERT_TRUE(asking.send(Channel::Reliable, question));
    std::vector<ConnectionId> ready;
    ASSERT_TRUE(serviceUntil(
        [&] {
            // Taking the list also empties it, so the ids are collected across rounds instead of
            // being read once at the end.
            for (const ConnectionId id : server->takeReady())
                ready.push_back(id);
            return !ready.empty();
        },
        {&asking, &idle}));
    EXPECT_EQ(ready, std::vector<ConnectionId>{askingId}) << "the idle connection is not visited";
    EXPECT_EQ(server->popEvent(askingId).payload, question);

    // The reply goes out on flushAndWait alone: the server is not serviced again.
    const auto reply = pattern(60);
    ASSERT_TRUE(server->send(askingId, Channel::Reliable, reply));
    server->flushAndWait(std::chrono::nanoseconds::zero());
    NetworkEvent received;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Written out instead of using serviceUntil, which would update the server and could send the
    // reply that way, hiding a flush that sent nothing.
    while (received.type == NetworkEvent::Type::Empty &&
           std::chrono::steady_clock::now() < deadline) {
        asking.update(2);
        received = asking.pop();
    }
    EXPECT_EQ(received.type, NetworkEvent::Type::Data);
    EXPECT_EQ(received.payload, reply);
}

TEST_F(EnetTransportTest, OneUpdateTakesInADatagramQueuedBehindAConnect) {
    EnetClientTransport talking;
    const ConnectionId talkingId = connect(talking);
    // Confirms that no other connection is waiting, so the later accept results can only concern
    // the newcomer.
    ASSERT_EQ(server->accept(), kNoConnection);

    // The newcomer's handshake is answered, but its last step (the acknowledgement
    // that completes the connect on this side) is left unread in the server's socket.
    EnetClientTransport newcomer;
    ASSERT_TRUE(newcomer.connect("127.0.0.1", server->port()));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The server goes first in each round. The newcomer becomes connected in its own update and
    // the loop stops there, before the server can read the final acknowledgement.
    while (!newcomer.connected() && std::chrono::steady_clock::now() < deadline) {
        server->update();
        newcomer.update(2);
    }
    ASSERT_TRUE(newcomer.connected());
    newcomer.update(0);  // its acknowledgement leaves now, if it has not yet
    ASSERT_EQ(server->accept(), kNoConnection) << "the connect is not complete here yet";

    // A request queued behind it: ENet hands the connect over as soon as it reads
    // it, and the same update must still take the request in.
    const auto question = pattern(24);
    ASSERT_TRUE(talking.send(Channel::Reliable, question));
    // Sends the question without waiting, which places it in the server's socket after the
    // acknowledgement.
    talking.update(0);
    // Exactly one update: both the completed connect and the question must come out of it. An
    // update that stopped at the connect would leave the event below Empty.
    server->update();
    EXPECT_NE(server->accept(), kNoConnection);
    const NetworkEvent received = server->popEvent(talkingId);
    EXPECT_EQ(received.type, NetworkEvent::Type::Data);
    EXPECT_EQ(received.payload, question);
}

}  // namespace
}  // namespace platform
