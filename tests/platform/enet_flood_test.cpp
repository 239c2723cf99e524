// A flood of connections from one address over real ENet on loopback: the address
// gets its share of the table and no more, and other addresses are served
// meanwhile. The flood is raw ENet hosts bound to chosen loopback addresses, so the
// server sees the sources a real attacker and a real player would have.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/enet_transport.h"

namespace platform {
namespace {

constexpr std::size_t kPerAddress = 64;
constexpr std::size_t kFloodSize = 100;
constexpr auto kPatience = std::chrono::seconds(10);

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostDeleter>;

// A client-side ENet host whose packets leave from `address`.
Host hostOn(const char* address, std::size_t peers) {
    ENetAddress bound{};
    enet_address_set_host_ip(&bound, address);
    bound.port = 0;
    return Host(enet_host_create(&bound, peers, 2, 0, 0));
}

class EnetFlood : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ensureEnetInitialized());
        server.setConnectionsPerAddress(kPerAddress);
        ASSERT_TRUE(server.listen(0));
        enet_address_set_host_ip(&serverAddress, "127.0.0.1");
        serverAddress.port = server.port();
    }

    /// Services the server and the raw hosts until `done`; false after kPatience.
    bool serviceUntil(const std::function<bool()>& done, std::vector<ENetHost*> hosts,
                      EnetClientTransport* client = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            server.update();
            for (ConnectionId id = server.accept(); id != kNoConnection; id = server.accept())
                accepted.push_back(id);
            for (ENetHost* host : hosts) {
                ENetEvent event;
                while (enet_host_service(host, &event, 1) > 0) {
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                        received[host].assign(event.packet->data,
                                              event.packet->data + event.packet->dataLength);
                        enet_packet_destroy(event.packet);
                    }
                }
            }
            if (client != nullptr)
                client->update(1);
            if (done())
                return true;
        }
        return false;
    }

    EnetServerTransport server;
    ENetAddress serverAddress{};
    std::vector<ConnectionId> accepted;
    /// The last payload each raw host received.
    std::map<ENetHost*, std::vector<std::uint8_t>> received;
};

TEST_F(EnetFlood, OneAddressHoldsItsShareWhileOthersAreServedAtOnce) {
    Host flood = hostOn("127.0.0.1", kFloodSize);
    ASSERT_TRUE(flood);
    std::vector<ENetPeer*> floodPeers;
    for (std::size_t i = 0; i < kFloodSize; ++i)
        floodPeers.push_back(enet_host_connect(flood.get(), &serverAddress, 2, 0));
    ASSERT_TRUE(serviceUntil([&] { return accepted.size() >= kPerAddress; }, {flood.get()}));
    // A little more servicing lets any surplus that would get in show up.
    const auto heldBefore = accepted.size();
    for (int round = 0; round < 50; ++round)
        serviceUntil([] { return true; }, {flood.get()});
    EXPECT_EQ(accepted.size(), heldBefore);
    EXPECT_EQ(accepted.size(), kPerAddress) << "the flooding address gets its share, no more";

    // A player on another address is let in at once, flood or not.
    Host player = hostOn("127.0.0.2", 1);
    ASSERT_TRUE(player);
    ENetPeer* playerPeer = enet_host_connect(player.get(), &serverAddress, 2, 0);
    ASSERT_TRUE(serviceUntil(
        [&] {
            return accepted.size() == kPerAddress + 1 &&
                   playerPeer->state == ENET_PEER_STATE_CONNECTED;
        },
        {flood.get(), player.get()}));
    const ConnectionId playerId = accepted.back();
    const std::vector<std::uint8_t> hello{2, 0, 'h', 'i'};
    ASSERT_TRUE(server.send(playerId, Channel::Reliable, hello));
    EXPECT_TRUE(
        serviceUntil([&] { return received[player.get()] == hello; }, {flood.get(), player.get()}))
        << "and is served";

    // The flood's unanswered attempts stop; a fresh client from the flooding address
    // waits while the address holds its share and gets in once one of them is closed.
    for (ENetPeer* peer : floodPeers) {
        if (peer->state != ENET_PEER_STATE_CONNECTED)
            enet_peer_reset(peer);
    }
    EnetClientTransport sameAddress;
    ASSERT_TRUE(sameAddress.connect("127.0.0.1", server.port()));
    for (int round = 0; round < 100; ++round)
        serviceUntil([] { return true; }, {flood.get(), player.get()}, &sameAddress);
    EXPECT_FALSE(sameAddress.connected()) << "no room for the address yet";

    server.close(accepted.front());
    EXPECT_EQ(server.popEvent(accepted.front()).type, NetworkEvent::Type::Disconnect);
    EXPECT_TRUE(
        serviceUntil([&] { return sameAddress.connected() && accepted.size() == kPerAddress + 2; },
                     {flood.get(), player.get()}, &sameAddress));
}

}  // namespace
}  // namespace platform
