// The console on fake clocks over the in-memory network, with a bare server end
// that records every request and sends the replies a test writes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/pages/console_scenes.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "platform/memory_transport.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "tests/support/engine_driver.h"

namespace console_test {

// Both ends run in one process and share this phrase, so the console can read what `reply()`
// encrypts.
inline constexpr const char* kPhrase = "ConsoleTestPhrase-7";
inline constexpr const char* kToken = "T0ken-of-the-console";

struct Request {
    int code;
    std::string data;
    double nextTime;  // the connection's next clock tick when it arrived
    // The arrival tick is left out of the comparison, so expectations may write 0 for it. A test
    // that cares about timing reads `nextTime` itself.
    bool operator==(const Request& o) const { return code == o.code && data == o.data; }
};
// Lets a failed expectation print the request's code and data instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Request& r) {
    return out << "{" << r.code << " \"" << r.data << "\"}";
}

class ConsoleRig : public ::testing::Test {
  protected:
    // The phrase and the listening server must be in place before the home scene loads, because
    // the console connects by itself. Two frames later the connection must be up, or the test
    // stops here.
    void SetUp() override {
        protocol::data::SetPassPhrase(kPhrase);
        ASSERT_TRUE(server.listen(0));
        admin::ConsoleSceneSettings settings;
        settings.connection.core.serverData.serverLocalIP = "127.0.0.1";
        settings.connection.core.serverData.serverPort = platform::kMemoryDefaultPort;
        // Counts each transport made, so a test can prove that a duplicate connection never opened
        // one.
        settings.connection.core.makeTransport = [this] {
            ++driversMade;
            return std::make_unique<platform::MemoryClientTransport>(network);
        };
        settings.connection.adminToken = kToken;
        admin::RegisterConsoleScenes(engine, settings);
        engine.loadScene(admin::kHomeSceneName);
        frame();
        frame();
        ASSERT_NE(connection(), nullptr);
        ASSERT_TRUE(connection()->connectedToServer);
    }
    // The phrase outlives the fixture, so it is reset rather than left to the next test.
    void TearDown() override { protocol::data::SetPassPhrase(""); }

    admin::M_connection* connection() { return admin::M_connection::Instance(); }

    /// One console frame; then the server end takes in what arrived.
    void frame() {
        // The engine goes first, so the server's turn in the same call can pick up what this frame
        // sent.
        engine.frame();
        server.update();
        // Takes every waiting connection and keeps the newest as the one that is read and
        // answered.
        while (const auto id = server.accept())
            link = id;
        if (link == platform::kNoConnection)
            return;
        for (auto event = server.popEvent(link); event.type != platform::NetworkEvent::Type::Empty;
             event = server.popEvent(link)) {
            if (event.type != platform::NetworkEvent::Type::Data)
                continue;
            const auto envelope = protocol::ReadEnvelope(
                protocol::ReadFixedString(event.payload, protocol::kCapacity512Limit));
            // Code 20, the clock's own time request, is left out because it would turn up among
            // the requests of any test. A request without data is recorded with an empty string.
            if (envelope && envelope->oprator != 20)
                requests.push_back(
                    {envelope->oprator, envelope->data.value_or(""), connection()->nextTime});
        }
    }
    void runFor(double seconds) { driver.runFor(seconds); }
    /// Loads a page and runs the frame that starts it.
    void open(const char* scene) {
        engine.loadScene(scene);
        frame();
        frame();
    }
    // Only sends: the console acts on the reply during a later `frame()`. The text is encrypted
    // and may be longer than a request, hence the 4096 limit against 512 for reading.
    void reply(int code, const std::string& data, int handler = 0) {
        protocol::Net_Message message;
        message.oprator = code;
        message.handler = static_cast<std::uint8_t>(handler);
        message.data = data;
        const auto text = protocol::data::MD5Encryption(protocol::WriteEnvelope(message));
        ASSERT_TRUE(server.send(link, platform::Channel::Reliable,
                                protocol::WriteFixedString(text, protocol::kCapacity4096Limit)));
    }
    /// The requests of that code since the last `taken()`.
    std::vector<Request> taken() {
        std::vector<Request> out;
        out.swap(requests);
        return out;
    }
    // Gives null when the active scene has no such object, so a caller must have opened the right
    // page first.
    template <class T>
    T* page() {
        return engine.activeScene().find<T>();
    }
    ui::UiCanvas& canvas() { return *engine.activeScene().find<ui::UiCanvas>(); }

    // Declaration order matters: the server end refers to the network, the engine to both clocks,
    // and members are destroyed in reverse.
    platform::MemoryNetwork network;
    platform::MemoryServerTransport server{network};
    engine::FakeFrameClock clock{0.05};
    engine::FakeUnixClock unixClock;
    engine::Engine engine{clock, unixClock, 5};
    /// Frames of 0.05 s land on whole seconds within rounding.
    testing_support::FrameDriver driver{clock, [this] { frame(); }, 1e-9};
    platform::ConnectionId link = platform::kNoConnection;
    std::vector<Request> requests;
    int driversMade = 0;
};

// An empty `rest` gives the bare token with no comma, the form of a request without fields.
inline std::string WithToken(const std::string& rest) {
    return std::string(kToken) + (rest.empty() ? "" : "," + rest);
}

}  // namespace console_test
