/*
 * Carries scripted events to a client connection and records what it writes back, without a real
 * network. The `push` methods queue events in a shared `FakeNetwork`; a driver's `update` takes
 * them into its inbox, `pop` hands them out singly and switches the connected state, and `send`
 * decodes each frame into the shared record. The fixture wires this network, a temporary store and
 * recording callbacks into the settings, then loads a login scene that makes the connection. The
 * network must outlive the drivers, which refer to it.
 */
#include "tests/client/support/client_test_support.h"

#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/wire.h"

namespace client_testing {

using platform::NetworkEvent;

void FakeNetwork::pushConnect() {
    incoming.push_back(NetworkEvent{NetworkEvent::Type::Connect, platform::Channel::Reliable, {}});
}

void FakeNetwork::pushDisconnect() {
    incoming.push_back(
        NetworkEvent{NetworkEvent::Type::Disconnect, platform::Channel::Reliable, {}});
}

// `handler` is narrowed to one byte, so values outside 0 to 255 wrap: 256 arrives as 0.
void FakeNetwork::pushServerMessage(int code, const std::string& data, int handler) {
    protocol::Net_Message message;
    message.oprator = code;
    message.handler = static_cast<std::uint8_t>(handler);
    message.data = data;
    pushRaw(protocol::EncodeServerMessage(message));
}

// Takes the bytes as they are, so a test can also deliver a payload that is no valid message.
void FakeNetwork::pushRaw(std::vector<std::uint8_t> payload) {
    incoming.push_back(
        NetworkEvent{NetworkEvent::Type::Data, platform::Channel::Reliable, std::move(payload)});
}

// Keeps one entry per frame, in the order sent; -1 marks a frame whose text was no envelope, so
// positions match those in `sent`.
std::vector<int> FakeNetwork::sentCodes() const {
    std::vector<int> codes;
    for (const auto& frame : sent)
        codes.push_back(frame.message ? frame.message->oprator : -1);
    return codes;
}

// `made` only grows, while the destructor lowers `alive`. Three drivers made and two destroyed
// leave 3 and 1.
FakeClientTransport::FakeClientTransport(FakeNetwork& network) : network_(network) {
    ++network_.made;
    ++network_.alive;
}

FakeClientTransport::~FakeClientTransport() {
    --network_.alive;
}

// The result says only whether the attempt could begin. The driver counts as connected once a
// scripted Connect event has been popped.
bool FakeClientTransport::connect(const std::string& host, std::uint16_t port) {
    network_.connectCalls.emplace_back(host, port);
    return network_.acceptConnect;
}

// Empties the shared script into this driver's own inbox. Events it has not popped are lost with
// it and do not pass to the next driver.
void FakeClientTransport::update(int) {
    while (!network_.incoming.empty()) {
        inbox_.push_back(std::move(network_.incoming.front()));
        network_.incoming.pop_front();
    }
}

// The state changes here and not in `update`, so `connected` turns true together with the event
// the caller sees. An empty inbox gives a default event.
NetworkEvent FakeClientTransport::pop() {
    if (inbox_.empty())
        return {};
    NetworkEvent event = std::move(inbox_.front());
    inbox_.pop_front();
    if (event.type == NetworkEvent::Type::Connect)
        connected_ = true;
    if (event.type == NetworkEvent::Type::Disconnect)
        connected_ = false;
    return event;
}

// While not connected the frame is refused and leaves no trace in `sent`.
bool FakeClientTransport::send(platform::Channel channel, std::span<const std::uint8_t> payload) {
    if (!connected_)
        return false;
    SentFrame frame;
    frame.channel = channel;
    frame.textBytes = protocol::PeekFixedStringCount(payload);
    frame.text = protocol::ReadFixedString(payload, protocol::kCapacity4096Limit);
    frame.message = protocol::ReadEnvelope(frame.text);
    network_.sent.push_back(std::move(frame));
    return true;
}

// Queues no Disconnect event and keeps the inbox; a test that wants the event must push it.
void FakeClientTransport::disconnect() {
    connected_ = false;
}

ClientFixture::ClientFixture(double frameStep, client::MyAppStore appStore,
                             const std::function<void(client::ConnectionSettings&)>& tweak)
    : frameClock(frameStep) {
    // The phrase comes first, before anything that may encipher or decipher a message.
    protocol::data::SetPassPhrase(kPassPhrase);
    store = std::make_unique<platform::KeyValueStore>(folder.path() / "prefs.json");

    settings.serverData.serverLocalIP = "127.0.0.1";
    settings.serverData.serverPort = 7777;
    settings.serverData.gameVersion = "5";
    settings.store = appStore;
    settings.keyValueStore = store.get();
    // Lookups answer on the frame that asks, so a test sees them frame by frame.
    settings.runLookup = [](std::function<void()> task) { task(); };
    settings.makeTransport = [this] { return std::make_unique<FakeClientTransport>(network); };
    settings.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    settings.scheduleNotification = [this](const client::LocalNotification& n) {
        notifications.push_back(n);
    };
    // Runs after the defaults, so it can override each of them, and before the scene is loaded,
    // when the connection is made from `settings`.
    if (tweak)
        tweak(settings);

    engine = std::make_unique<engine::Engine>(frameClock, unixClock, 7);
    engine->registerScene(client::kLoginSceneName, [this](engine::Scene& scene) {
        // Loading the login scene again must not add a second connection, so the first one is
        // kept.
        if (connection == nullptr)
            connection = &scene.add<client::Connection>(settings);
    });
    engine->loadScene(client::kLoginSceneName);
}

ClientFixture::~ClientFixture() {
    // Ends the engine while the network, the store and the records still exist, since the drivers
    // and callbacks made from the settings refer to them.
    engine.reset();
}

void ClientFixture::frames(int n) {
    driver.frames(n);
}

void ClientFixture::runFor(double seconds) {
    driver.runFor(seconds);
}

void ClientFixture::connectAndClear() {
    frames(1);  // start(): the first driver begins connecting
    network.pushConnect();
    frames(1);
    clearSent();
}

// Skips the transport and the cipher. Unlike `pushServerMessage` it can also pass a message with
// no data at all, which differs from empty data.
void ClientFixture::dispatch(int code, const std::optional<std::string>& data, int handler) {
    protocol::Net_Message message;
    message.oprator = code;
    message.handler = static_cast<std::uint8_t>(handler);
    message.data = data;
    connection->OnGet_DataFromServer(protocol::WriteEnvelope(message));
}

std::vector<protocol::Net_Message> ClientFixture::sentMessages() const {
    std::vector<protocol::Net_Message> messages;
    for (const auto& frame : network.sent) {
        // Frames that held no envelope are left out, so this list can be shorter than
        // `network.sent`; `sentCodes` shows them as -1.
        if (frame.message)
            messages.push_back(*frame.message);
    }
    return messages;
}

}  // namespace client_testing
