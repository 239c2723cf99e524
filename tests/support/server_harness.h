// A whole game server in-process: fake clocks, a fixed seed and the in-memory
// transport, run frame by frame without sleeping.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "platform/memory_transport.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"
#include "server/core/server_code.h"
#include "server/services/sms/sms_sender.h"
#include "server/store/document_store.h"
#include "tests/support/engine_driver.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

inline constexpr const char* kTestPassPhrase = "TestPhrase0123456789ab";

/// Settings for tests. Their `dataDir` is where a harness makes the data folder of its
/// own (the system's temporary folder; a test may name another parent).
protocol::ServerData TestServerData();

/// `data` with its harness folders made in memory-backed files where the machine has
/// them (/dev/shm), for tests that write tens of thousands of records.
protocol::ServerData WithMemoryBackedData(protocol::ServerData data);

/// One client end of the in-memory network.
class TestClient {
  public:
    /// Connects at once, from `sourceAddress` as the server sees it.
    explicit TestClient(platform::MemoryNetwork& network,
                        const std::string& sourceAddress = "127.0.0.1");
    /// Sends an envelope framed at 509 bytes (as the player client does).
    void send(const protocol::Net_Message& message);
    void send(int code, const std::string& data);
    /// Sends raw bytes as one payload.
    void sendRaw(const std::vector<std::uint8_t>& payload);
    /// Every server message that has arrived since the last call, deciphered; with
    /// `channels`, the channel each one came on, in the same order.
    std::vector<protocol::Net_Message> receive(std::vector<platform::Channel>* channels = nullptr);
    void disconnect() { transport_.disconnect(); }
    platform::ConnectionId serverSideId() const { return transport_.serverSideId(); }
    /// Payloads that arrived but could not be deciphered or parsed.
    int undecodable = 0;
    /// Set once `receive` has seen the server close the connection.
    bool closedByServer = false;

  private:
    platform::MemoryClientTransport transport_;
};

/// The SMS service in frame time: records every code handed to it and answers in a
/// later frame of `clock` (never in the frame of the call), with no socket and no
/// waiting. Answers 200 unless told otherwise.
class FakeSmsSender : public sms::SmsSender {
  public:
    struct Sent {
        std::string phone;
        std::string code;
        server::SmsServiceSettings settings;
    };

    explicit FakeSmsSender(const engine::FrameClock& clock) : clock_(clock) {}

    /// From the next call on: the service answers `status` (0: no answer came)
    /// `delaySeconds` of frame time after the call, at the earliest in the next frame.
    void answerWith(int status, double delaySeconds = 0.0);
    /// From the next call on: the service takes the call and never answers.
    void neverAnswer();
    /// The next call cannot even be started: it finishes at once with no answer and
    /// reaches no service (nothing is recorded).
    void refuseNextCall() { refuseNext_ = true; }

    Ticket send(const server::SmsServiceSettings& settings, const std::string& phone,
                const std::string& code) override;
    std::optional<int> outcome(Ticket ticket) override;
    void abandon(Ticket ticket) override;

    /// The calls that reached the service, in order.
    std::vector<Sent> sent;
    /// The calls given up before they finished.
    int abandoned = 0;

  private:
    struct Call {
        std::optional<int> status;  // none: never answers
        double answerAt = 0.0;      // answered in the first frame after this time
        bool atOnce = false;        // a call that could not be started
    };

    const engine::FrameClock& clock_;
    std::optional<int> status_ = 200;
    double delaySeconds_ = 0.0;
    bool refuseNext_ = false;
    Ticket nextTicket_ = 1;
    std::map<Ticket, Call> calls_;
};

class ServerHarness {
  public:
    /// `data.dataDir`: the folder in which the harness makes its data folder, a new one
    /// that no other test shares, removed with the harness. `store`: the storage's
    /// backend; none = a SQLite file in the data folder.
    explicit ServerHarness(protocol::ServerData data = TestServerData(),
                           std::unique_ptr<store::DocumentStore> store = nullptr);
    ~ServerHarness();

    /// Runs `n` engine frames.
    void frames(int n = 1);
    /// Runs frames until `seconds` of frame time have passed.
    void runFor(double seconds);
    /// Runs frames until `done` holds; false when `seconds` of frame time pass first.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        return driver.runUntil(done, seconds);
    }
    std::unique_ptr<TestClient> connect(const std::string& sourceAddress = "127.0.0.1");
    /// Stops the server and starts a new one on the same data folder and network, as
    /// a restart of the process would: what the server kept in memory is gone, what
    /// it stored is not. `host` points at the new server; clients must connect again.
    void restart();
    /// The data folder of this harness's servers.
    const std::filesystem::path& dataDir() const { return dataFolder_.path(); }

    engine::FakeFrameClock frameClock{0.001};
    engine::FakeUnixClock unixClock;
    platform::MemoryNetwork network;
    std::unique_ptr<engine::Engine> engine;
    server::ServerCode* host = nullptr;
    /// Steps the engine of the server running now (a restart makes a new one).
    FrameDriver driver{frameClock, [this] { engine->frame(); }};
    /// The SMS service every server of this harness sends to (across restarts).
    std::shared_ptr<FakeSmsSender> sms = std::make_shared<FakeSmsSender>(frameClock);

  private:
    void start();

    TempFolder dataFolder_;
    protocol::ServerData data_;
    std::unique_ptr<store::DocumentStore> store_;  // for the first server built only
};

}  // namespace testing_support
