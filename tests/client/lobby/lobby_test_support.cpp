/*
 * Runs the client's lobby scenes frame by frame over an in-memory network and lets a test play
 * both the server and the player. Each client frame pumps the scripted server, steps the engine
 * and pumps the server again, so requests sent in a frame can be taken in during the same frame.
 * The fixture's constructor points the client's hooks for sounds, links, notifications, sharing
 * and quitting at its own fields, which the test then reads. Clicks and typed text look a widget
 * up by name, go through the router over the whole screen stack, and end with one frame.
 */
#include "tests/client/lobby/lobby_test_support.h"

#include <gtest/gtest.h>

#include "protocol/cipher.h"
#include "protocol/wheel_table.h"
#include "protocol/wire.h"
#include "ui/input_field.h"
#include "ui/text.h"

namespace lobby_testing {

// Listening starts here, so the server must exist before the client's first frame tries to
// connect.
ScriptedServer::ScriptedServer(platform::MemoryNetwork& network) : transport_(network) {
    transport_.listen(0);
}

// Connections are accepted before events are read, so a client that has just connected has its
// queue read in the same call.
void ScriptedServer::pump() {
    // Returning before the transport update leaves waiting clients unaccepted. Connections taken
    // in earlier stay listed, so connected() can still be true.
    if (silent)
        return;
    transport_.update();
    // An id of 0 means nobody is waiting, which ends the loop.
    for (auto id = transport_.accept(); id != 0; id = transport_.accept())
        connections_.push_back(id);
    // The header has no increment because an erase moves the next connection into slot i. With two
    // connections and the first gone, the second is then read at index 0 instead of being skipped.
    for (std::size_t i = 0; i < connections_.size();) {
        bool gone = false;
        for (auto event = transport_.popEvent(connections_[i]);
             event.type != platform::NetworkEvent::Type::Empty;
             event = transport_.popEvent(connections_[i])) {
            // Only a flag is set, because the loop still reads connections_[i] until its queue is
            // empty. Requests queued around the disconnect are therefore still recorded.
            if (event.type == platform::NetworkEvent::Type::Disconnect)
                gone = true;
            if (event.type != platform::NetworkEvent::Type::Data)
                continue;
            // A payload that does not decode is dropped and never shows up in count() or dataOf().
            if (auto message = protocol::DecodeClientPayload(event.payload))
                received.push_back(std::move(*message));
        }
        if (gone) {
            connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The message is encoded once and goes to the connections open now. With none open it is lost, not
// kept for a later client. The handler is narrowed to eight bits, so it must lie in 0 to 255.
void ScriptedServer::send(int code, const std::string& data, int handler) {
    protocol::Net_Message message;
    message.oprator = code;
    message.handler = static_cast<std::uint8_t>(handler);
    message.data = data;
    const auto payload = protocol::EncodeServerMessage(message);
    for (const auto id : connections_)
        transport_.send(id, platform::Channel::Reliable, payload);
}

// The ids stay listed until pump() reads a Disconnect for them, so connected() may still be true
// right after this call.
void ScriptedServer::closeAll() {
    for (const auto id : connections_)
        transport_.close(id);
}

std::vector<std::string> ScriptedServer::dataOf(int code) const {
    std::vector<std::string> out;
    for (const auto& message : received) {
        // A request without data is listed as "", because count() is the size of this list and
        // must include it.
        if (message.oprator == code)
            out.push_back(message.data.value_or(""));
    }
    return out;
}

bool FakePushMessaging::Register(TokenHandler onToken, MessageHandler onMessage) {
    // Counted before the refusal, so a test can see refused attempts too. A refusal also leaves
    // the handlers of an earlier registration in place.
    ++registrations;
    if (refuse)
        return false;
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
    return true;
}

void FakePushMessaging::injectToken(const std::string& token) const {
    if (onToken_)
        onToken_(token);
}

void FakePushMessaging::injectMessage(const platform::PushMessage& message) const {
    if (onMessage_)
        onMessage_(message);
}

// The order matters: the pass phrase, server, store and settings are ready before the engine
// registers the scenes and loads the login.
LobbyClient::LobbyClient(SceneOptions options, platform::MemoryNetwork* network,
                         const std::filesystem::path& storeFile)
    : clock(options.frameStep) {
    protocol::data::SetPassPhrase(kPassPhrase);
    platform::MemoryNetwork& net = network != nullptr ? *network : ownNetwork;
    // A caller that passes its own network brings its own server, so `server` stays null and
    // frame() skips the pumps.
    if (network == nullptr && options.serverListening)
        server = std::make_unique<ScriptedServer>(ownNetwork);
    // Passing a file lets several clients in a row share one store. Otherwise each fixture starts
    // with its own in its temporary folder.
    store = std::make_unique<platform::KeyValueStore>(
        storeFile.empty() ? folder.path() / "prefs.json" : storeFile);

    settings.connection.serverData.gameVersion = options.gameVersion;
    settings.connection.serverData.passPhrase = kPassPhrase;
    settings.connection.store = options.store;
    settings.connection.keyValueStore = store.get();
    // Capturing the reference `net` binds to the network it names, so the factory still works
    // after the constructor returns. That network must outlive the engine.
    settings.connection.makeTransport = [&net] {
        return std::make_unique<platform::MemoryClientTransport>(net);
    };
    settings.connection.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    settings.connection.scheduleNotification = [this](const client::LocalNotification& n) {
        notifications.push_back(n);
    };
    const lobby::SoundManager sound([this](std::string_view key) { sounds.emplace_back(key); });
    settings.sound = sound;
    settings.login.sound = sound;
    settings.login.WeNeedSecondForGetSMS = options.smsCountdownSeconds;
    settings.login.applicationVersion = "2.5.1";
    settings.home.push = &push;
    settings.home.share = [this](const platform::ShareRequest& request) {
        shareSheet.shared.push_back(request);
        return shareSheet.accepts;
    };
    settings.home.quitApplication = [this] { ++quitRequests; };
    settings.home.startGuide = options.startGuide;
    // value() throws when the table cannot be loaded, so the test stops here and not later in the
    // wheel scene.
    settings.wheel.slots = protocol::LoadWheelTable(protocol::DefaultWheelTablePath()).value();
    settings.wheel.applicationKey = std::string(70, 'k');
    settings.wheel.zoneId = "0123456789abcdef01234567";
    settings.wheel.video = options.video;

    engine = std::make_unique<engine::Engine>(clock, unixClock, 99);
    lobby::RegisterLobbyScenes(*engine, settings);
    engine->loadScene(client::kLoginSceneName);
}

LobbyClient::~LobbyClient() {
    // The scenes are torn down while the store, the settings and the lists their hooks write to
    // still exist. Member order alone would destroy the driver and the router before the engine.
    engine.reset();
}

void LobbyClient::frames(int n) {
    driver.frames(n);
}

void LobbyClient::runFor(double seconds) {
    driver.runFor(seconds);
}

// Called by the driver for each frame of frames() and runFor(). The first pump takes in what was
// already waiting, the second what the engine has just sent.
void LobbyClient::frame() {
    if (server)
        server->pump();
    engine->frame();
    if (server)
        server->pump();
}

// The asserts return from this function only, so a caller goes on after a failure. The limit of
// 100 frames is 5 s at the default step of 0.05 s.
void LobbyClient::connectAndAnswerVersion(const std::string& minimum, const std::string& link) {
    ASSERT_TRUE(server) << "no scripted server";
    driver.framesUntil([&] { return server->count(2) > 0; }, 100);
    // Exactly one request is expected, so a client that repeats it fails here too.
    ASSERT_EQ(server->count(2), 1u) << "no version request";
    server->send(2, minimum + ";" + link);
    frames(1);
}

void LobbyClient::enterScene(const char* scene) {
    connectAndAnswerVersion();
    // The account is written straight into the connection, with no login exchange, and before
    // loadScene so that the new scene finds it from its start.
    client::Connection& c = connection();
    c.id = "10000001";
    c.userName = "آزمون";
    c.selectedAvatar = "1";
    c.xp = "120";
    c.cup = "7";
    c.coin = "1000";
    c.vip = 0;
    c.serverUnixTime = "1700000000";
    engine->loadScene(scene);
    frames(2);
}

lobby::InComeManager& LobbyClient::login() {
    lobby::InComeManager* manager = lobby::InComeManager::Instance();
    if (manager == nullptr)
        throw std::runtime_error("the login scene is not loaded");
    return *manager;
}

client::Connection& LobbyClient::connection() {
    client::Connection* registered = client::Connection::Instance();
    if (registered == nullptr)
        throw std::runtime_error("no registered connection");
    return *registered;
}

lobby::ConnectionScreen& LobbyClient::connectionScreen() {
    // The screen is looked up in the persistent scene, so this works whichever scene is active.
    auto* screen = engine->persistentScene().find<lobby::ConnectionScreen>();
    if (screen == nullptr)
        throw std::runtime_error("no connection screen");
    return *screen;
}

ui::UiCanvas& LobbyClient::sceneCanvas() {
    auto* canvas = engine->activeScene().find<ui::UiCanvas>();
    if (canvas == nullptr)
        throw std::runtime_error("no scene canvas");
    return *canvas;
}

bool LobbyClient::click(std::string_view name) {
    return clickIn(sceneCanvas(), name);
}

bool LobbyClient::clickOnConnectionScreen(std::string_view name) {
    return clickIn(connectionScreen().canvas(), name);
}

// True means the press was sent, not that the widget got it: routing goes over all screens, so an
// overlay at that point can take it.
bool LobbyClient::clickIn(ui::UiCanvas& canvas, std::string_view name) {
    ui::Widget* target = canvas.root().findDeep(name);
    if (target == nullptr || !target->shownInTree())
        return false;
    // Point and screens are taken once, so the release lands where the press did even if the press
    // moves or hides the widget.
    const ui::Vec2 centre = target->screenRect().center();
    const auto screens = lobby::ScreensBottomToTop(*engine);
    router_.route(ui::InputEvent::pointerDown(centre), screens);
    router_.route(ui::InputEvent::pointerUp(centre), screens);
    frames(1);
    return true;
}

void LobbyClient::typeInto(std::string_view fieldName, const std::string& text) {
    auto* field = sceneCanvas().root().findDeep<ui::InputField>(fieldName);
    ASSERT_NE(field, nullptr) << fieldName;
    // The click comes first because the text event names no field; it reaches the one with the
    // focus.
    ASSERT_TRUE(click(fieldName)) << fieldName << " is not shown";
    field->setText("");
    router_.route(ui::InputEvent::textInput(text), lobby::ScreensBottomToTop(*engine));
    frames(1);
}

std::string LobbyClient::toastText() {
    auto& root = connectionScreen().canvas().root();
    const ui::Widget* box = root.findDeep("MessageMiniBox");
    if (box == nullptr || !box->activeInTree())
        return "";
    return root.findDeep<ui::Text>("MessageMiniTxt")->text();
}

bool LobbyClient::shown(std::string_view name) {
    const ui::Widget* widget = sceneCanvas().root().findDeep(name);
    return widget != nullptr && widget->shownInTree();
}

std::string LobbyClient::textOf(std::string_view name) {
    ui::Widget* widget = sceneCanvas().root().findDeep(name);
    if (auto* text = dynamic_cast<ui::Text*>(widget))
        return text->text();
    if (auto* field = dynamic_cast<ui::InputField*>(widget))
        return field->text();
    // Reached for a missing widget as well, since a cast of null gives null. The returned text
    // names the widget, so a failed comparison shows what was looked for.
    return "<no text widget " + std::string(name) + ">";
}

}  // namespace lobby_testing
