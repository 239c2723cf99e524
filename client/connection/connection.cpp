// Life cycle, the per-frame pump, the server clock and the connect-time requests.
#include "client/connection/connection.h"

#include <limits>

#include "client/connection/scene_managers.h"
#include "client/connection/scene_registry.h"
#include "client/connection/text_fields.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "protocol/cipher.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

const char* StoreName(MyAppStore store) {
    switch (store) {
        case MyAppStore::cafebazaar:
            return "cafebazaar";
        case MyAppStore::myket:
            return "myket";
        case MyAppStore::ios:
            return "ios";
        case MyAppStore::googleplay:
            return "googleplay";
    }
    return "cafebazaar";
}

Connection::Connection(ConnectionSettings settings)
    : serverData(settings.serverData),
      MyAppStoreSelected(settings.store),
      settings_(std::move(settings)) {
    if (!settings_.openUrl)
        settings_.openUrl = platform::OpenInSystemBrowser;
    buildDispatchTable();
}

Connection::~Connection() {
    if (instance_ == this)
        instance_ = nullptr;
}

void Connection::awake() {
    if (instance_ == nullptr) {
        instance_ = this;
        dontDestroyOnLoad();
        // Error-level lines go to the server while it wants this account's reports.
        // There is no stack trace to send: C++ has none without the debugger.
        engine::setErrorSink(
            [this](std::string_view line) { HandleErrorLogLine(std::string(line), ""); });
    }
}

void Connection::start() {
    // The login manager of this object's scene: account parts move its loading bar
    // for as long as that same manager exists.
    if (SceneRegistry<LoginSceneManager>::Instance() != nullptr)
        loginSceneGeneration_ = SceneRegistry<LoginSceneManager>::Generation();
    typeSelected = -1;
    enSelected = 0;
    InitializeClient();
}

void Connection::onDestroy() {
    driver_.reset();
    handleCreated_ = false;
    if (instance_ == this) {
        instance_ = nullptr;
        engine::setErrorSink({});
    }
}

LoginSceneManager* Connection::loginSceneFoundAtStart() const {
    if (loginSceneGeneration_ == 0 ||
        SceneRegistry<LoginSceneManager>::Generation() != loginSceneGeneration_)
        return nullptr;
    return SceneRegistry<LoginSceneManager>::Instance();
}

void Connection::InitializeClient() {
    Waiting(true);
    driver_.reset();  // the old driver goes before the new one is made
    handleCreated_ = false;
    if (settings_.makeTransport)
        driver_ = settings_.makeTransport();
    if (!driver_)
        return;

    std::string errorLine;
    const auto endpoint = ChooseEndpoint(serverData, settings_.resolve, errorLine);
    if (!endpoint) {
        engine::logLine(errorLine);
        return;
    }
    serverEndPoint = *endpoint;
    handleCreated_ = driver_->connect(endpoint->address, endpoint->port);
    if (!handleCreated_)
        engine::logLine("cannot connect to " + endpoint->address +
                        " (the transport speaks IPv4 only)");
}

void Connection::update() {
    if (frameClock().now() >= nextTime) {
        nextTime += interval;
        HandleServerTimeUnix();
    }
    if (!handleCreated_ && !connectedToServer)
        InitializeClient();
    if (driver_) {
        driver_->update(0);
        pumpEvents();
    }
}

void Connection::pumpEvents() {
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

void Connection::onConnected() {
    connectedToServer = true;
    Waiting(false);
    const bool reconnect = connectedBefore_;
    connectedBefore_ = true;
    StartAskCheckUpdate();
    if (reconnect)
        resendStoredLoginAfterReconnect();
    sayhelloToServer();
    if (_gameManager != nullptr)
        _gameManager->CleanPopUp();
}

void Connection::onDisconnected() {
    connectedToServer = false;
    if (driver_)
        driver_->disconnect();
    handleCreated_ = false;
    Waiting(true);
}

void Connection::resendStoredLoginAfterReconnect() {
    // Before the version reply the login scene's start routine sends the stored login
    // itself, once the reply is in; sending it here as well would log in twice.
    if (!checkUpdate || keyValueStore().GetInt(kLoginKey) != 1)
        return;
    Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::clientWantEvaluationLoginData);
    message.data =
        keyValueStore().GetString(kDeviceIdKey) + "," + keyValueStore().GetString(kPhoneNumberKey);
    SendPacketToServer(std::move(message));
    reloginAfterReconnect_ = !id.empty();
}

void Connection::HandleServerTimeUnix() {
    if (serverUnixTime != "0") {
        // Read wide: Unix seconds pass the 32-bit range in 2038.
        // A hostile or broken reply at the top of the range must not overflow.
        if (const auto seconds = ParseInt64(serverUnixTime);
            seconds && *seconds < std::numeric_limits<std::int64_t>::max())
            serverUnixTime = std::to_string(*seconds + 1);
    } else {
        GetServerTimeUnix();
    }
    if (counterServerTimer % 20 == 0 && serverUnixTime != "0")
        GetServerTimeUnix();
    counterServerTimer = counterServerTimer == 218 ? 0 : counterServerTimer + 1;
}

void Connection::GetServerTimeUnix() {
    Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::NeedTime);
    SendPacketToServer_unreliablePipeline(std::move(message));
}

void Connection::StartAskCheckUpdate() {
    if (checkUpdate)
        return;
    Net_Message version;
    version.oprator = protocol::code(NetMsg_Main::checkUpdate);
    version.data = StoreName(MyAppStoreSelected);
    SendPacketToServer(std::move(version));
    Net_Message news;
    news.oprator = protocol::code(NetMsg_Main::checkNews);
    SendPacketToServer(std::move(news));
    GetServerTimeUnix();
}

void Connection::sayhelloToServer() {
    Net_Message hello;
    hello.oprator = protocol::code(NetMsg_Main::sayhelloToServer);
    if (!id.empty())
        hello.data = id;
    SendPacketToServer(std::move(hello));
}

}  // namespace client
