// `Connection`: the player client's process-wide connection object.
//
// It lives from the moment the login scene first opens until the process ends. The
// transport, the reconnect rule, the server clock and the reading of server texts are
// its `ConnectionCore`; on top of that it sends the player's connect-time requests,
// writes every request frame, and dispatches every reply through its rows (one file
// per area: dispatch_login.cpp, dispatch_account.cpp, dispatch_lobby.cpp), which fill
// the client state (the `ClientState` fields it inherits) and call the scene managers
// that own the replies. Main thread only; nothing here draws: the ui layer draws `ui`.
//
// Registration. The first connection object becomes `Instance()` and survives scene
// loads. One made while another is registered (the login scene loaded again) is not
// registered and ends with its scene, but runs as a complete connection meanwhile:
// its own driver, pump, dispatcher and connect-time requests. Requests of the login
// scene go through `Instance()`, so their replies reach the registered object.
//
// Before the row of a code runs (code 20 sets the clock in the core): code 38 records
// a chat event and goes no further; every other code first clears the match's
// countdown flags, and a code that starts a new action ends the barred-from-watching
// state of a reconnected player.
//
// Connect-time requests, on every connect, in this order: while no version reply has
// come, code 2 with the store name, 65 and a time request (20); after a reconnect,
// when the device holds a stored login, code 5 with it (the server binds a connection
// to an account only through a login, so without it 47 would not let the player back
// into a running match); then 47 with the user id (no data before the first login).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/connection/client_state.h"
#include "client/connection/connection_ui_state.h"
#include "client/connection/data_sender_to_server.h"
#include "client/net/connection_core.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "platform/key_value_store.h"
#include "platform/transport.h"
#include "platform/url_opener.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"

namespace client {

/// The store the build is made for; its name goes with the version request.
enum class MyAppStore { cafebazaar = 0, myket = 1, ios = 2, googleplay = 3 };
/// "cafebazaar", "myket", "ios" or "googleplay".
const char* StoreName(MyAppStore store);

/// Store keys of the client.
inline constexpr const char* kLoginKey = "login";                    // int: 1 = a stored login
inline constexpr const char* kPhoneNumberKey = "phone_number";       // string
inline constexpr const char* kDeviceIdKey = "device_id";             // string: the login's copy
inline constexpr const char* kNewsShownKeyPrefix = "newsID_shown_";  // + news id; int

/// Scene names the connection loads.
inline constexpr const char* kLoginSceneName = "Scenes/0-InCome";
inline constexpr const char* kHomeSceneName = "1-Home";
inline constexpr const char* kGameSceneName = "Scenes/1-Game";
inline constexpr const char* kMainSceneName = "1-Main";
inline constexpr const char* kShopSceneName = "1-Shop";
inline constexpr const char* kWheelSceneName = "1-Wheel";

/// Everything the connection is built with.
struct ConnectionSettings {
    using TransportFactory = std::function<std::unique_ptr<platform::ClientTransport>()>;

    protocol::ServerData serverData;  // endpoint settings and `gameVersion`
    MyAppStore store = MyAppStore::cafebazaar;
    /// Makes a fresh driver; called on every (re)initialisation. Required.
    TransportFactory makeTransport;
    /// The device's key-value store; must outlive the connection. Required.
    platform::KeyValueStore* keyValueStore = nullptr;
    /// The name lookup of `connectToVPS`; the system resolver when empty.
    NameResolver resolve;
    /// Where name lookups run; a detached thread each when empty.
    TaskRunner runLookup;
    /// Opens a checked web address; the system browser when empty.
    platform::OpenUrlHook openUrl;
    /// Schedules a local notification; none is scheduled when empty.
    std::function<void(const LocalNotification&)> scheduleNotification;
};

class LoginSceneManager;

class Connection : public ConnectionCore,
                   public ClientState,
                   public engine::SingleInstance<Connection> {
  public:
    explicit Connection(ConnectionSettings settings);
    ~Connection() override;

    void awake() override;
    /// Finds the login scene's manager, then starts connecting.
    void start() override;
    void onDestroy() override;

    MyAppStore MyAppStoreSelected;

    // --- Connect-time requests.

    /// Codes 2, 65 and 20 while no version reply has come; nothing after it.
    void StartAskCheckUpdate();
    /// Code 47 with `id` (no data while `id` is empty).
    void sayhelloToServer();

    // --- Senders (connection_send.cpp). A send without a connection is dropped.

    /// 509-byte frame on the reliable channel; clears the match's countdown flags
    /// unless the code is 20 or 38. The envelope always goes with handler 0.
    void SendPacketToServer(Net_Message message);
    /// The same on the unreliable channel (the time request only).
    void SendPacketToServer_unreliablePipeline(Net_Message message);
    /// 4093-byte frame on the reliable channel, countdown flags left alone (error reports).
    void SendPacketToServer_unreliablePipelineWriteFixedString4096(Net_Message message);
    /// True while a match controller is bound.
    bool HaveGameManager() const { return _gameManager != nullptr; }
    /// Clears the bound match controller's countdown flags; nothing without one.
    void resetActivation();

    /// Requests of the connection itself: 3 with the phone, 36 and 44 with `id`, 55.
    void sendSms(const std::string& phone);
    void GetUserEnBought();
    void ChangeExpiretVip();
    void requestLinkTutorial();
    /// An error-level log line: sent as an error report (code 60) while the server
    /// has turned reports on for this account (`ReportBugStatus`).
    void HandleErrorLogLine(const std::string& condition, const std::string& stackTrace);

    /// The request builder of the match and two lobby screens.
    DataSenderToServer dataSenderToServer{*this};

    /// The rows of the player client, in code order (for tests that walk them all).
    std::vector<const DispatchRow*> dispatchRows() const { return dispatchTable().rows(); }

    // --- Notices, overlays, music (connection_ui.cpp).

    ConnectionUiState ui;
    ConnectionUiHooks uiHooks;
    /// Shows a toast for 2.4 s; one asked for while another shows is dropped.
    void SetNewMessage(const std::string& notice);
    void haveMiniMessage(const std::string& notice) { SetNewMessage(notice); }
    /// Hides the message box and empties its text.
    void closeMessagerUI();
    /// Hides the message box and the toast (every screen calls it when it opens).
    void CleanScreen();
    void Waiting(bool show) override;
    void Loading(bool show);
    void StopAudio();
    void PlayAudio();
    void ReloadAudio();
    /// Opens `url` in the browser when it is an http or https address; false when refused.
    bool OpenUrl(std::string_view url);
    /// The news box button: opens the news item's address.
    void NewsBtn() { OpenUrl(sNewsBtnLink); }

    // --- Lookups and small operations.

    /// The first face of the card's role ("0" to "14"); nullptr for any other text.
    const std::string* ImageCart(std::string_view cardId) const;
    /// Element `i` of `types` / `enList`; nullptr outside the list.
    const TypeStruct* GetTypeByID(int i) const;
    const En* GetEnByID(int i) const;
    /// Fills waiting-room slot `index` from "username,activeBanner,xp,cup,id"; false
    /// (nothing changed) when the index is outside the slots or the fields do not read.
    bool AddInRoomUserData(int index, const std::string& data);
    /// Hands a local notification to the platform; nothing when the build has none.
    void ScheduleNotification(const LocalNotification& notification);
    /// Forgets the stored login (the home screen's exit button).
    void ExitAccount();

    platform::KeyValueStore& keyValueStore() const { return *settings_.keyValueStore; }

  private:
    // connection.cpp
    void connectionOpened() override;
    bool beforeDispatch(const Net_Message& message) override;
    void resendStoredLoginAfterReconnect();
    void sendOn(platform::Channel channel, std::size_t limit, Net_Message message,
                bool clearCountdowns);

    // dispatcher.cpp and dispatch_*.cpp
    std::vector<DispatchRow> loginRows();
    std::vector<DispatchRow> accountRows();
    std::vector<DispatchRow> lobbyRows();
    std::vector<DispatchRow> matchmakingRows();
    std::vector<DispatchRow> shopRows();
    void readSeatList(const std::string& data, int handler);
    engine::Routine FillUiUserInRoomList(int handler);
    std::vector<DispatchRow> socialRows();
    std::vector<DispatchRow> matchRows();
    /// Codes 85 and 87: the player is out of the party room.
    void leftFriendRoom(const std::string& notice);
    void readAccountPart(const Net_Message& message);
    void readVersionReply(const std::string& data);
    void readNews(const std::string& data);
    void scheduleComeBackNotification(const std::string& data);
    LoginSceneManager* loginSceneFoundAtStart() const;

    // connection_routines.cpp
    engine::Routine IncomeManagerStart();
    engine::Routine OpenNext();
    engine::Routine startGameInitUIWithData(std::string data);
    engine::Routine ReconnectToGame(std::string data);
    engine::Routine forceStartGame(std::string data);
    engine::Routine GameNotStart(std::string data);
    engine::Routine ReadyCloseRoomAndResetServer(std::string data);
    engine::Routine handleMessager(std::string notice);
    /// The party room is gone (75, 76, 77, 85, 87): its ids cleared, home in 3 s.
    engine::Routine FriendRoomEnded();

    ConnectionSettings settings_;
    bool connectedBefore_ = false;            // a connect event has been seen
    bool reloginAfterReconnect_ = false;      // the stored login was sent again after a reconnect
    std::uint64_t loginSceneGeneration_ = 0;  // the login manager seen at start (0 = none)
    std::uint64_t toastGeneration_ = 0;       // a newer toast or a cleared screen ends a routine
};

}  // namespace client
