// Life cycle of the player's connection and its connect-time requests.
#include "client/connection/connection.h"

#include "client/connection/scene_managers.h"
#include "client/net/scene_registry.h"
#include "engine/log.h"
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
    : ConnectionCore(
          {settings.serverData, settings.makeTransport, settings.resolve, settings.runLookup}),
      MyAppStoreSelected(settings.store),
      settings_(std::move(settings)) {
    if (!settings_.openUrl)
        settings_.openUrl = platform::OpenInSystemBrowser;
    addDispatchRows(loginRows());
    addDispatchRows(accountRows());
    addDispatchRows(lobbyRows());
    addDispatchRows(matchmakingRows());
    addDispatchRows(shopRows());
    addDispatchRows(socialRows());
    addDispatchRows(matchRows());
}

Connection::~Connection() = default;

void Connection::awake() {
    // A second copy (the login scene loaded again) runs on, unregistered.
    if (claimInstance(this, engine::SecondCopy::StaysUnregistered)) {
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
    ConnectionCore::start();
}

void Connection::onDestroy() {
    ConnectionCore::onDestroy();
    if (holdsInstance()) {
        releaseInstance();
        engine::setErrorSink({});
    }
}

LoginSceneManager* Connection::loginSceneFoundAtStart() const {
    if (loginSceneGeneration_ == 0 ||
        SceneRegistry<LoginSceneManager>::Generation() != loginSceneGeneration_)
        return nullptr;
    return SceneRegistry<LoginSceneManager>::Instance();
}

void Connection::connectionOpened() {
    const bool reconnect = connectedBefore_;
    connectedBefore_ = true;
    StartAskCheckUpdate();
    if (reconnect)
        resendStoredLoginAfterReconnect();
    sayhelloToServer();
    if (_gameManager != nullptr)
        _gameManager->CleanPopUp();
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
