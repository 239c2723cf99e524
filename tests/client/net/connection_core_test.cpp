// The shared connection core, driven the way the console will drive it: a class of
// its own derived from the core, its own rows, over the in-memory transport.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/connection_core.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "platform/memory_transport.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"

namespace {

constexpr const char* kPhrase = "CoreTestPhrase-42";

/// A second role on the core: it counts what the core tells it and answers code 79.
class ConsoleLike final : public client::ConnectionCore {
  public:
    explicit ConsoleLike(client::ConnectionCoreSettings settings)
        : ConnectionCore(std::move(settings)) {
        addDispatchRows({{79, client::kAnyScene,
                          [this](const Net_Message& m) { seen.push_back(m.data.value_or("")); }}});
    }
    void Waiting(bool show) override { waiting = show; }
    void send(std::string data) {
        Net_Message message;
        message.oprator = 3001;
        message.data = std::move(data);
        sendFrame(platform::Channel::Reliable, protocol::kCapacity512Limit, std::move(message));
    }

    bool waiting = false;
    int opened = 0;
    int closed = 0;
    std::vector<std::string> seen;

  private:
    void connectionOpened() override { ++opened; }
    void connectionClosed() override { ++closed; }
};

class ConnectionCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        protocol::data::SetPassPhrase(kPhrase);
        ASSERT_TRUE(server.listen(0));
        client::ConnectionCoreSettings settings;
        settings.serverData.serverLocalIP = "127.0.0.1";
        settings.serverData.serverPort = platform::kMemoryDefaultPort;
        settings.makeTransport = [this] {
            ++driversMade;
            return std::make_unique<platform::MemoryClientTransport>(network);
        };
        engine.registerScene("console", [this, settings](engine::Scene& scene) {
            core = &scene.add<ConsoleLike>(settings);
        });
        engine.loadScene("console");
    }
    void TearDown() override { protocol::data::SetPassPhrase(""); }

    /// One client frame, then the server takes in what arrived.
    void frame() {
        engine.frame();
        server.update();
        while (const auto id = server.accept())
            link = id;
    }
    void serverSends(int code, const std::string& data) {
        protocol::Net_Message message;
        message.oprator = code;
        message.data = data;
        const auto text = protocol::data::MD5Encryption(protocol::WriteEnvelope(message));
        ASSERT_TRUE(server.send(link, platform::Channel::Reliable,
                                protocol::WriteFixedString(text, protocol::kCapacity4096Limit)));
    }

    // The network outlives the engine: the engine's last frame destroys the client
    // transport, which still tells the network it is leaving.
    platform::MemoryNetwork network;
    platform::MemoryServerTransport server{network};
    engine::FakeFrameClock clock{0.05};
    engine::FakeUnixClock unixClock;
    engine::Engine engine{clock, unixClock, 3};
    platform::ConnectionId link = platform::kNoConnection;
    ConsoleLike* core = nullptr;
    int driversMade = 0;
};

TEST_F(ConnectionCoreTest, ConnectsDeciphersDispatchesAndKeepsTheClock) {
    frame();
    EXPECT_TRUE(core->waiting);  // shown while the first attempt runs
    frame();
    ASSERT_TRUE(core->connectedToServer);
    EXPECT_FALSE(core->waiting);
    EXPECT_EQ(core->opened, 1);

    serverSends(79, "hello console");
    serverSends(20, "1800000123");
    serverSends(79, "second");
    frame();
    EXPECT_EQ(core->seen, (std::vector<std::string>{"hello console", "second"}));
    EXPECT_EQ(core->serverUnixTime, "1800000123");

    // A text that is not enciphered with the shared phrase is dropped; the pump goes on.
    ASSERT_TRUE(server.send(link, platform::Channel::Reliable,
                            protocol::WriteFixedString("{\"oprator\":79}", 4093)));
    serverSends(79, "after the bad one");
    frame();
    EXPECT_EQ(core->seen.back(), "after the bad one");
    EXPECT_EQ(core->seen.size(), 3u);
}

TEST_F(ConnectionCoreTest, WritesFramesWithHandlerZero) {
    frame();
    frame();
    ASSERT_TRUE(core->connectedToServer);
    core->send("a,b");
    server.update();
    const auto event = server.popEvent(link);
    ASSERT_EQ(event.type, platform::NetworkEvent::Type::Data);
    const auto envelope = protocol::ReadEnvelope(
        protocol::ReadFixedString(event.payload, protocol::kCapacity512Limit));
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(envelope->oprator, 3001);
    EXPECT_EQ(envelope->handler, 0);
    EXPECT_EQ(envelope->data, "a,b");
}

}  // namespace
