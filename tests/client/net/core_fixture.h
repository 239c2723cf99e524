// A second role on the shared connection core, as the console will be one: a class
// of its own derived from the core, with its own row, over the in-memory transport
// in an engine on fake clocks.
#pragma once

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
#include "tests/support/engine_driver.h"

namespace core_testing {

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
        if (serverUp) {
            ASSERT_TRUE(server.listen(0));
        }
        client::ConnectionCoreSettings settings;
        settings.serverData.serverLocalIP = "127.0.0.1";
        settings.serverData.serverPort = platform::kMemoryDefaultPort;
        tweak(settings);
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
    /// Changes the settings before the core is made (called from SetUp).
    virtual void tweak(client::ConnectionCoreSettings& settings) { (void)settings; }
    /// Frames until the frame clock has passed `seconds` more.
    void runFor(double seconds) { driver.runFor(seconds); }

    bool serverUp = true;  // set before SetUp runs to start without a server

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

    // The network outlives the engine, whose drivers point into it.
    platform::MemoryNetwork network;
    platform::MemoryServerTransport server{network};
    engine::FakeFrameClock clock{0.05};
    engine::FakeUnixClock unixClock;
    engine::Engine engine{clock, unixClock, 3};
    testing_support::FrameDriver driver{clock, [this] { frame(); }};
    platform::ConnectionId link = platform::kNoConnection;
    ConsoleLike* core = nullptr;
    int driversMade = 0;
};

}  // namespace core_testing
