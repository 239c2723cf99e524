/*
 * Couples a game server, its clients and a fake SMS service so that one test thread drives them
 * all. `start` builds an engine whose "Server" scene assembles the server on the harness's
 * network, and `connect` hands out clients on that same network. Client messages wait there until
 * the test runs frames, and replies wait until the client calls `receive`. The SMS fake reads the
 * harness's frame clock, so its answers fall due as frames pass.
 */
#include "tests/support/server_harness.h"

#include <filesystem>

#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/wire.h"
#include "server/core/server_scene.h"
#include "server/services/lobby/handle_ui_function.h"

namespace testing_support {

protocol::ServerData TestServerData() {
    protocol::ServerData d;
    d.passPhrase = kTestPassPhrase;
    // `TestClient` connects to this same number, so the two must change together.
    d.serverPort = 7777;
    d.ccu = 4;
    d.dataDir = std::filesystem::temp_directory_path().string();
    return d;
}

protocol::ServerData WithMemoryBackedData(protocol::ServerData data) {
    if (std::filesystem::is_directory("/dev/shm"))
        data.dataDir = "/dev/shm";
    return data;
}

TestClient::TestClient(platform::MemoryNetwork& network, const std::string& sourceAddress)
    : transport_(network) {
    transport_.setSourceAddress(sourceAddress);
    transport_.connect("127.0.0.1", 7777);
}

void TestClient::send(const protocol::Net_Message& message) {
    transport_.update();  // take in the server's Connect first, as a real client has
    transport_.send(platform::Channel::Reliable, protocol::EncodeClientMessage(message));
}

void TestClient::send(int code, const std::string& data) {
    protocol::Net_Message m;
    m.oprator = code;
    m.data = data;
    send(m);
}

void TestClient::sendRaw(const std::vector<std::uint8_t>& payload) {
    transport_.update();
    transport_.send(platform::Channel::Reliable, payload);
}

std::vector<protocol::Net_Message> TestClient::receive(std::vector<platform::Channel>* channels) {
    transport_.update();
    std::vector<protocol::Net_Message> out;
    for (auto event = transport_.pop(); event.type != platform::NetworkEvent::Type::Empty;
         event = transport_.pop()) {
        if (event.type == platform::NetworkEvent::Type::Disconnect)
            closedByServer = true;
        if (event.type != platform::NetworkEvent::Type::Data)
            continue;
        // A channel is noted just for a payload that decodes, so index i in both lists means the
        // same message. `channels` is appended to, not cleared.
        if (auto message = protocol::DecodeServerPayload(event.payload)) {
            out.push_back(std::move(*message));
            if (channels != nullptr)
                channels->push_back(event.channel);
        } else {
            ++undecodable;
        }
    }
    return out;
}

void FakeSmsSender::answerWith(int status, double delaySeconds) {
    status_ = status;
    delaySeconds_ = delaySeconds;
}

void FakeSmsSender::neverAnswer() {
    // The delay stays as it was, and calls already made keep the status copied into them.
    status_.reset();
}

sms::SmsSender::Ticket FakeSmsSender::send(const server::SmsServiceSettings& settings,
                                           const std::string& phone, const std::string& code) {
    const Ticket ticket = nextTicket_++;
    if (refuseNext_) {
        refuseNext_ = false;
        // Status 0 with `atOnce` set lets `outcome` report the refusal even in the frame of the
        // call.
        calls_[ticket] = {0, clock_.now(), true};
        return ticket;
    }
    sent.push_back({phone, code, settings});
    calls_[ticket] = {status_, clock_.now() + delaySeconds_, false};
    return ticket;
}

std::optional<int> FakeSmsSender::outcome(Ticket ticket) {
    const auto call = calls_.find(ticket);
    if (call == calls_.end() || !call->second.status)
        return std::nullopt;
    // `<=` holds back an answer without delay: sent at 2.0, it is due at 2.0, so a reading of 2.0
    // gives nothing and a later one gives the status.
    if (!call->second.atOnce && clock_.now() <= call->second.answerAt)
        return std::nullopt;
    const int status = *call->second.status;
    // An outcome is handed out once; afterwards the ticket is unknown, and `abandon` no longer
    // counts it.
    calls_.erase(call);
    return status;
}

void FakeSmsSender::abandon(Ticket ticket) {
    if (calls_.erase(ticket) > 0)
        ++abandoned;
}

// Members are initialised in the order they are declared, so `dataFolder_` reads `data.dataDir`
// before `data` is moved from.
ServerHarness::ServerHarness(protocol::ServerData data, std::unique_ptr<store::DocumentStore> store)
    : dataFolder_("cardgame-test", data.dataDir), data_(std::move(data)), store_(std::move(store)) {
    data_.dataDir = dataFolder_.str();
    protocol::data::SetPassPhrase(data_.passPhrase);
    start();
}

void ServerHarness::start() {
    engine = std::make_unique<engine::Engine>(frameClock, unixClock, 42);
    engine->registerScene("Server", [this](engine::Scene& scene) {
        // A given store goes to the first server built; a restart opens the file.
        host = &server::AssembleServerScene(
            scene, data_, std::make_unique<platform::MemoryServerTransport>(network), {},
            std::move(store_));
        host->links.handleUIFunction.UseSmsSender(sms);
    });
    engine->loadScene("Server");
}

void ServerHarness::restart() {
    // The old server ends before its successor is built on the same network and folder.
    engine.reset();
    host = nullptr;
    start();
}

ServerHarness::~ServerHarness() {
    engine.reset();  // the server closes its store before its folder goes
}

void ServerHarness::frames(int n) {
    driver.frames(n);
}

void ServerHarness::runFor(double seconds) {
    driver.runFor(seconds);
}

std::unique_ptr<TestClient> ServerHarness::connect(const std::string& sourceAddress) {
    return std::make_unique<TestClient>(network, sourceAddress);
}

}  // namespace testing_support
