/*
 * Sets up a connected client with a known account in a chosen scene, and gives tests small steps
 * for reading toasts, scrolling lists and letting time pass.
 */
#include "tests/client/lobby/social_test_support.h"

namespace lobby_testing {

std::unique_ptr<LobbyClient> ClientInScene(
    const char* sceneName, const std::function<void(client::Connection&)>& prepare) {
    auto c = std::make_unique<LobbyClient>();
    c->connectAndAnswerVersion();
    c->frames(2);
    client::Connection& connection = c->connection();
    connection.id = kOwnId;
    connection.userName = "سارا";
    connection.coin = "5000";
    connection.cup = "95";
    connection.xp = "480";
    connection.selectedAvatar = "2";
    // Runs after the defaults, so a test can override them, and before the load, so the scene
    // starts with them. An empty function is skipped.
    if (prepare)
        prepare(connection);
    // Forgets the connection traffic, leaving a test with what was received from the scene load
    // on.
    c->server->received.clear();
    c->engine->loadScene(sceneName);
    c->frames(2);
    return c;
}

std::string ToastOf(LobbyClient& client) {
    const auto& toast = client.connection().ui.toast;
    return toast.visible ? toast.text : std::string();
}

void ScrollToEnd(LobbyClient& client, ui::ScrollList& list, double seconds) {
    list.setScroll(list.maxScroll());
    client.runFor(seconds);
}

void WaitOutToast(LobbyClient& client) {
    client.runFor(2.6);
}

}  // namespace lobby_testing
