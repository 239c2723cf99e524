// Life cycle, the per-frame pump and the reading of server texts.
#include "client/net/connection_core.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "protocol/numbers.h"

namespace client {

ConnectionCore::ConnectionCore(ConnectionCoreSettings settings)
    : serverData(settings.serverData), settings_(std::move(settings)) {
    if (!settings_.runLookup)
        settings_.runLookup = RunOnDetachedThread;
}

ConnectionCore::~ConnectionCore() = default;

void ConnectionCore::start() {
    InitializeClient();
}

void ConnectionCore::onDestroy() {
    driver_.reset();
    handleCreated_ = false;
}

void ConnectionCore::InitializeClient() {
    // The waiting state shows when trying begins; the retries that follow leave it as
    // a scene may have set it (the login scene trades it for its error box).
    if (!retrying_)
        Waiting(true);
    retrying_ = true;
    driver_.reset();  // the old driver goes before the new one is made
    handleCreated_ = false;
    // Attempts keep to a one-second grid while they follow each other on time, so the
    // frame length does not stretch the gap between them.
    const double now = frameClock().now();
    const bool onTime = nextAttemptAt_ > 0 && now - nextAttemptAt_ < kConnectAttemptSeconds;
    attemptStartedAt_ = onTime ? nextAttemptAt_ : now;
    nextAttemptAt_ = attemptStartedAt_ + kConnectAttemptSeconds;
    if (settings_.makeTransport)
        driver_ = settings_.makeTransport();
    if (!driver_)
        return;
    if (!serverData.connectToVPS) {
        std::string unused;
        if (const auto endpoint = ChooseEndpoint(serverData, settings_.resolve, unused))
            startAttempt(*endpoint);
        return;
    }
    lookup_.start(serverData, settings_.resolve, settings_.runLookup);
    takeLookupAnswer();  // a runner that ran the lookup at once has the answer now
}

void ConnectionCore::takeLookupAnswer() {
    const auto answer = lookup_.take();
    if (!answer)
        return;
    if (!answer->endpoint) {
        engine::logLine(answer->errorLine);
        return;
    }
    if (driver_ && !connectedToServer) {
        // The attempt's second starts when it can start: after the lookup.
        attemptStartedAt_ = frameClock().now();
        startAttempt(*answer->endpoint);
    }
}

void ConnectionCore::startAttempt(const Endpoint& endpoint) {
    serverEndPoint = endpoint;
    handleCreated_ = driver_->connect(endpoint.address, endpoint.port);
    if (!handleCreated_)
        engine::logLine("cannot connect to " + endpoint.address +
                        " (the transport speaks IPv4 only)");
}

void ConnectionCore::closeUnansweredAttempt() {
    driver_->disconnect();
    handleCreated_ = false;
    if (++unansweredAttempts_ >= kConnectAttempts) {
        unansweredAttempts_ = 0;
        engine::logLine("the server has not answered " + std::to_string(kConnectAttempts) +
                        " connect attempts; trying on");
    }
}

void ConnectionCore::update() {
    const double now = frameClock().now();
    if (now >= nextTime) {
        nextTime += interval;
        HandleServerTimeUnix();
    }
    takeLookupAnswer();
    if (!connectedToServer) {
        if (handleCreated_ && now - attemptStartedAt_ >= kConnectAttemptSeconds)
            closeUnansweredAttempt();
        if (!handleCreated_ && !lookup_.running() && now >= nextAttemptAt_)
            InitializeClient();
    }
    if (driver_) {
        driver_->update(0);
        pumpEvents();
    }
}

void ConnectionCore::pumpEvents() {
    using Type = platform::NetworkEvent::Type;
    while (driver_) {
        platform::NetworkEvent event = driver_->pop();
        switch (event.type) {
            case Type::Empty:
                return;
            case Type::Data: {
                const std::string cipherText =
                    protocol::ReadFixedString(event.payload, protocol::kCapacity4096Limit);
                if (const auto plain = protocol::data::MD5Decryption(cipherText))
                    OnGet_DataFromServer(*plain);
                break;
            }
            case Type::Connect:
                onConnected();
                break;
            case Type::Disconnect:
                onDisconnected();
                break;
        }
    }
}

void ConnectionCore::onConnected() {
    connectedToServer = true;
    unansweredAttempts_ = 0;
    retrying_ = false;
    Waiting(false);
    connectionOpened();
}

void ConnectionCore::onDisconnected() {
    connectedToServer = false;
    if (driver_)
        driver_->disconnect();
    handleCreated_ = false;
    nextAttemptAt_ = 0;  // a lost connection is tried again at once
    retrying_ = false;
    Waiting(true);
    connectionClosed();
}

void ConnectionCore::sendFrame(platform::Channel channel, std::size_t limit, Net_Message message) {
    message.handler = 0;
    if (!driver_ || !handleCreated_)
        return;  // no connection: dropped, nothing queued
    const auto payload = protocol::WriteFixedString(protocol::WriteEnvelope(message), limit);
    driver_->send(channel, payload);  // a refused send is dropped as well
}

void ConnectionCore::OnGet_DataFromServer(std::string_view envelopeText) {
    const auto message = protocol::ReadEnvelope(envelopeText);
    if (!message)
        return;
    if (message->oprator == protocol::code(protocol::NetMsg_Main::NeedTime)) {
        const std::string data = message->data.value_or("");
        // Only a number can become the clock; anything else would stop it for good.
        if (protocol::ParseInt64(data) && data.find_first_of(" \t\r\n") == std::string::npos)
            serverUnixTime = data;
        return;
    }
    if (!beforeDispatch(*message))
        return;
    table_.dispatch(*message);
}

void ConnectionCore::SetDispatchRow(std::int32_t code, Row row) {
    table_.add(DispatchRow{code, kAnyScene, std::move(row)});
}

}  // namespace client
