// Test helpers of the lobby scenes: a scripted server on the in-memory network and
// a fixture that runs the player client's scenes in an engine on fake clocks.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/connection/connection.h"
#include "client/lobby/connection_screen.h"
#include "client/lobby/in_come_manager.h"
#include "client/lobby/lobby_scenes.h"
#include "client/lobby/screen_stack.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "platform/key_value_store.h"
#include "platform/memory_transport.h"
#include "platform/push_messaging.h"
#include "platform/share_sheet.h"
#include "platform/timed_rewarded_video.h"
#include "protocol/net_message.h"
#include "tests/support/engine_driver.h"
#include "tests/support/temp_folder.h"
#include "ui/ui_canvas.h"

namespace lobby_testing {

inline constexpr const char* kPassPhrase = "LobbyTestPhrase-0123456";

/// The server end of the in-memory network, driven by the test: it records every
/// request the client sends and answers only what the test tells it to.
class ScriptedServer {
  public:
    explicit ScriptedServer(platform::MemoryNetwork& network);

    /// Takes in connections and requests; nothing while silent.
    void pump();
    /// A silent server listens but takes nothing in: clients stay "connecting".
    bool silent = false;
    /// Sends one message to every open connection.
    void send(int code, const std::string& data, int handler = 0);
    /// Ends every open connection from the server's side.
    void closeAll();
    /// True once a client connection has been taken in.
    bool connected() const { return !connections_.empty(); }

    /// The requests received so far, in order.
    std::vector<protocol::Net_Message> received;
    /// The data of every received request with that code, in order.
    std::vector<std::string> dataOf(int code) const;
    std::size_t count(int code) const { return dataOf(code).size(); }

  private:
    platform::MemoryServerTransport transport_;
    std::vector<platform::ConnectionId> connections_;
};

/// A push service the test drives: it records registrations, can refuse them, and
/// hands the last registered handlers the events the test injects.
class FakePushMessaging final : public platform::PushMessaging {
  public:
    bool Register(TokenHandler onToken, MessageHandler onMessage) override;
    void injectToken(const std::string& token) const;
    void injectMessage(const platform::PushMessage& message) const;
    bool refuse = false;
    int registrations = 0;

  private:
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

/// A share hook that records what it was given and answers `accepts`.
struct FakeShareSheet {
    bool accepts = true;
    std::vector<platform::ShareRequest> shared;
};

struct SceneOptions {
    std::string gameVersion = "1";
    int smsCountdownSeconds = 120;
    double frameStep = 0.05;
    /// A server end listens on the network (false: the client never connects).
    bool serverListening = true;
    client::MyAppStore store = client::MyAppStore::cafebazaar;
    /// What the home scene's guide button starts (none: it only shows a toast).
    std::function<void()> startGuide;
    /// How the wheel's stand-in video plays (a second to load, five to play).
    platform::TimedRewardedVideoSettings video;
};

/// The player client's scenes in an engine with fake clocks, over the in-memory
/// network, with a key-value store in a temporary folder. The login scene is loaded
/// when the fixture is made.
class LobbyClient {
  public:
    /// `network`: where the client connects (the fixture's own when null).
    explicit LobbyClient(SceneOptions options = {}, platform::MemoryNetwork* network = nullptr,
                         const std::filesystem::path& storeFile = {});
    ~LobbyClient();

    /// One client frame (the scripted server, if any, is pumped around it).
    void frames(int n = 1);
    void runFor(double seconds);
    /// Frames until the connection is up and the server has the version request;
    /// then the server answers the version check with "minimum;link".
    void connectAndAnswerVersion(const std::string& minimum = "1",
                                 const std::string& link = "https://example.com/update");

    /// Connects, answers the version check, gives the connection a logged-in account
    /// (id "10000001", 1000 coins, no VIP, server clock 1700000000) and loads `scene`.
    void enterScene(const char* scene);
    lobby::InComeManager& login();
    bool loginLoaded() const { return lobby::InComeManager::Instance() != nullptr; }
    client::Connection& connection();
    lobby::ConnectionScreen& connectionScreen();
    ui::UiCanvas& sceneCanvas();
    std::string sceneName() { return engine->activeScene().name(); }

    /// Presses and releases the centre of the named widget of the scene's canvas,
    /// routed like window input (an overlay over it takes the press); false when the
    /// widget is missing or not shown.
    bool click(std::string_view name);
    /// The same for a widget of the registered connection's screen.
    bool clickOnConnectionScreen(std::string_view name);
    /// Clicks the field (focusing it), empties it and types `text` into it.
    void typeInto(std::string_view fieldName, const std::string& text);
    /// The text of the toast on the registered connection's screen; "" while none shows.
    std::string toastText();
    /// The named widget's shown state in the scene's canvas.
    bool shown(std::string_view name);
    std::string textOf(std::string_view name);

    engine::FakeFrameClock clock;
    engine::FakeUnixClock unixClock;
    platform::MemoryNetwork ownNetwork;
    std::unique_ptr<ScriptedServer> server;  // on the fixture's own network, when listening
    testing_support::TempFolder folder{"cg-lobby-test"};
    std::unique_ptr<platform::KeyValueStore> store;
    std::vector<std::string> sounds;
    std::vector<std::string> openedUrls;
    std::vector<client::LocalNotification> notifications;
    FakePushMessaging push;
    FakeShareSheet shareSheet;
    int quitRequests = 0;
    lobby::LobbySettings settings;
    std::unique_ptr<engine::Engine> engine;
    /// Frames of 0.05 s land on whole seconds within rounding.
    testing_support::FrameDriver driver{clock, [this] { frame(); }, 1e-9};

  private:
    void frame();
    bool clickIn(ui::UiCanvas& canvas, std::string_view name);
    lobby::InputRouter router_;
};

}  // namespace lobby_testing
