// Test helpers of the player client's core: a scripted transport, fake scene
// managers that record what the connection asks of them, and a fixture that runs a
// connection in an engine with fake clocks and a temporary key-value store.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/net/scene_registry.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "platform/key_value_store.h"
#include "platform/transport.h"
#include "protocol/net_message.h"
#include "tests/support/engine_driver.h"
#include "tests/support/temp_folder.h"

namespace client_testing {

// The fixture's constructor sets this phrase, so pushed server messages are enciphered with the
// one the client uses.
inline constexpr const char* kPassPhrase = "ClientTestPhrase-0123";

/// One frame the client wrote, read back.
struct SentFrame {
    platform::Channel channel = platform::Channel::Reliable;
    // Taken from the payload's count field, separately from reading the text, so a test can check
    // the framing itself.
    std::size_t textBytes = 0;                     // the framed text's byte count
    // Empty for a frame that could not be read as an envelope; `text` still holds what was sent,
    // for the test to look at.
    std::optional<protocol::Net_Message> message;  // nothing when the text is no envelope
    std::string text;                              // the framed text
};

/// What every driver made by one factory shares: the script of incoming events and
/// the record of everything sent.
struct FakeNetwork {
    // Shared by the drivers and not addressed to one: the first to call `update` takes everything
    // queued.
    std::deque<platform::NetworkEvent> incoming;  // handed to the live driver on update()
    std::vector<SentFrame> sent;
    // One host and port pair per attempt, recorded even when `acceptConnect` makes the attempt
    // fail.
    std::vector<std::pair<std::string, std::uint16_t>> connectCalls;
    // The answer that `connect` gives. Set it to false to script an attempt that fails at once.
    bool acceptConnect = true;
    int made = 0;
    // Drivers not yet destroyed. With `made` it shows whether a reconnect dropped the old driver:
    // after one clean replacement `made` is 2 and `alive` is 1.
    int alive = 0;

    // Queues the event and no more; it takes effect once a driver has updated and popped it.
    void pushConnect();
    void pushDisconnect();
    /// A server message, enciphered and framed as the server writes it.
    void pushServerMessage(int code, const std::string& data, int handler = 0);
    void pushRaw(std::vector<std::uint8_t> payload);
    /// The codes of the frames sent so far.
    std::vector<int> sentCodes() const;
};

// Keeps just the inbox and the connected flag to itself. The script and the record live in the
// network, so they survive when the client replaces its driver.
class FakeClientTransport final : public platform::ClientTransport {
  public:
    explicit FakeClientTransport(FakeNetwork& network);
    ~FakeClientTransport() override;
    bool connect(const std::string& host, std::uint16_t port) override;
    bool connected() const override { return connected_; }
    // The wait time is ignored: the call returns at once, which keeps a frame from blocking.
    void update(int waitMs) override;
    platform::NetworkEvent pop() override;
    bool send(platform::Channel channel, std::span<const std::uint8_t> payload) override;
    void disconnect() override;

  private:
    // A reference, so the network must live longer than each driver; the destructor still writes
    // to it.
    FakeNetwork& network_;
    std::deque<platform::NetworkEvent> inbox_;
    // Follows the popped events and `disconnect`, not the result of `connect`.
    bool connected_ = false;
};

// Writes most calls as text into one list, so a test can compare both their order and their data.
// Creating the object registers it and destroying it ends the registration, so its lifetime stands
// for the scene being loaded.
class FakeLoginScene final : public client::LoginSceneManager {
  public:
    FakeLoginScene() : registration_(this) {}
    void ForcedUpdate(const std::string& link) override { calls.push_back("ForcedUpdate:" + link); }
    void ReadyForInsertCode() override { calls.push_back("ReadyForInsertCode"); }
    // Counted apart from `calls`, so the list does not show when it came relative to the others.
    void SmsNotSent() override { ++smsNotSent; }
    void VersionAccepted() override { ++versionAccepted; }
    void VerifyCodeFunctionFromServer(const std::string& data) override {
        calls.push_back("Verify:" + data);
    }
    void LoginFailedEvaluationAgain() override { calls.push_back("LoginFailed"); }
    void HandleTestConnection(const std::string& data) override {
        calls.push_back("TestConnection:" + data);
    }
    // Kept as numbers in a list of their own, so tests compare values and not formatted text.
    void SetLoad(float value) override { loads.push_back(value); }
    void ShowLoadingPanel() override { calls.push_back("ShowLoadingPanel"); }
    void ReadyRule() override { calls.push_back("ReadyRule"); }

    std::vector<std::string> calls;
    std::vector<float> loads;
    int smsNotSent = 0;
    int versionAccepted = 0;

  private:
    // Declared after the records, so it is made last and destroyed first: the scene is registered
    // just while the lists it writes to exist.
    client::ScopedSceneRegistration<client::LoginSceneManager> registration_;
};

// The prefix before the colon names the call, so equal data from two calls stays distinct: "3"
// gives "Prize:3" from one and "Invited:3" from another.
class FakeHomeScene final : public client::HomeSceneManager {
  public:
    FakeHomeScene() : registration_(this) {}
    void HandlePrizeList(const std::string& data) override { calls.push_back("Prize:" + data); }
    void RoomCreated() override { calls.push_back("RoomCreated"); }
    void SetCountInvited(const std::string& data) override { calls.push_back("Invited:" + data); }
    void HandleDataInviteParty(const std::string& data) override {
        calls.push_back("InviteParty:" + data);
    }
    void ReadyMyDailyPrize(const std::string& data) override { calls.push_back("Daily:" + data); }

    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::HomeSceneManager> registration_;
};

// Its list is separate from those of the other scenes, so order across two scenes cannot be read
// from it.
class FakeMainScene final : public client::MainSceneManager {
  public:
    FakeMainScene() : registration_(this) {}
    void StopMatchMakingOnlyUI() override { calls.push_back("Stop"); }
    void FillUiUserInRoomList() override { calls.push_back("Fill"); }
    void RequestDataForSlider(const std::string& data) override {
        calls.push_back("Slides:" + data);
    }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::MainSceneManager> registration_;
};

// Seven of the calls carry a single string, so the prefix is what shows where a message was
// routed. `HandleCodeGift` has no data and leaves a bare "Gift".
class FakeShopScene final : public client::ShopSceneManager {
  public:
    FakeShopScene() : registration_(this) {}
    void InitOffer(const std::string& d) override { calls.push_back("Offer:" + d); }
    void updateRepositoryShopCoins(const std::string& d) override { calls.push_back("Coins:" + d); }
    void updateRepositoryShopVips(const std::string& d) override { calls.push_back("Vips:" + d); }
    void ShopNeedBacCartListId(const std::string& d) override { calls.push_back("Backs:" + d); }
    void ShopNeedEnvironmentListId(const std::string& d) override { calls.push_back("Ens:" + d); }
    void ShopNeedStickerListId(const std::string& d) override { calls.push_back("Stickers:" + d); }
    void HandleAfterBuy(const std::string& d) override { calls.push_back("Bought:" + d); }
    void HandleCodeGift() override { calls.push_back("Gift"); }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::ShopSceneManager> registration_;
};

// Not part of `AllFakeScenes`; a test that expects these calls must create one itself.
class FakeUserBox final : public client::UserBoxView {
  public:
    FakeUserBox() : registration_(this) {}
    void ChangeCoinAni() override { calls.push_back("ChangeCoinAni"); }
    void init() override { calls.push_back("init"); }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::UserBoxView> registration_;
};

class FakeProfileScene final : public client::ProfileSceneManager {
  public:
    FakeProfileScene() : registration_(this) {}
    // The handler number is joined to the prefix: handler 2 with data "x" is recorded as
    // "Profile2:x".
    void GetDataProfileUserFiller(const std::string& data, int handler) override {
        calls.push_back("Profile" + std::to_string(handler) + ":" + data);
    }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::ProfileSceneManager> registration_;
};

class FakeScoreScene final : public client::ScoreSceneManager {
  public:
    FakeScoreScene() : registration_(this) {}
    // "First" and "More" keep the opening page apart from later ones: handler 1 with "a" gives
    // "First1:a" here and "More1:a" below.
    void InitScoreFromServer(const std::string& data, int handler) override {
        calls.push_back("First" + std::to_string(handler) + ":" + data);
    }
    void InitScoreMoreFromServer(const std::string& data, int handler) override {
        calls.push_back("More" + std::to_string(handler) + ":" + data);
    }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::ScoreSceneManager> registration_;
};

class FakeFriendScene final : public client::FriendSceneManager {
  public:
    FakeFriendScene() : registration_(this) {}
    // Records the handler as well, so "Friends0:" and "Friends1:" tell two lists with equal data
    // apart.
    void HandleDataFriend(const std::string& data, int handler) override {
        calls.push_back("Friends" + std::to_string(handler) + ":" + data);
    }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::FriendSceneManager> registration_;
};

class FakeFriendMatchScene final : public client::FriendMatchSceneManager {
  public:
    FakeFriendMatchScene() : registration_(this) {}
    // Recorded as "Seats", while the main scene's method of the same name writes "Fill", so a
    // failed comparison shows which scene was called.
    void FillUiUserInRoomList() override { calls.push_back("Seats"); }
    // Takes no handler, so its "Rows:" entry carries no number, unlike the friend scene's method
    // of this name.
    void HandleDataFriend(const std::string& data) override { calls.push_back("Rows:" + data); }
    void ResetItem() override { calls.push_back("ResetItem"); }
    void FriendlyGamePartyCanStart() override { calls.push_back("CanStart"); }
    std::vector<std::string> calls;

  private:
    client::ScopedSceneRegistration<client::FriendMatchSceneManager> registration_;
};

/// Every scene manager the dispatcher knows, registered for the object's lifetime.
struct AllFakeScenes {
    // Each member registers itself when constructed, so creating the struct registers all eight
    // and its end removes them in reverse order.
    FakeLoginScene login;
    FakeHomeScene home;
    FakeMainScene room;
    FakeShopScene shop;
    FakeProfileScene profile;
    FakeScoreScene score;
    FakeFriendScene friends;
    FakeFriendMatchScene friendMatch;
};

// Has no registration of its own, unlike the scene fakes: a test must hand it to the code that is
// to use it.
class FakeMatch final : public client::MatchController {
  public:
    void resetActivation() override { ++resets; }
    void CleanPopUp() override { ++popUpsCleaned; }
    // Answers with whatever the test put in `tableDrawn`, which starts as true.
    bool initScreenGameEnd() const override { return tableDrawn; }
    // Stores a copy, so the entry stays valid after the caller's log is gone.
    void HaveNewConnectionLogItem(const client::ConnectionLog& log) override {
        logs.push_back(log);
    }
    // Returns a reference to the member, so a caller can change the state through it and the test
    // can read the result.
    client::TypeOfDelete& Operation() override { return operation; }
    void PlayGame(std::optional<std::int64_t> expiry) override { playedWith.push_back(expiry); }
    void HandleGameMessage(std::int32_t code, const std::string& data) override {
        handled.push_back({code, data});
    }

    int resets = 0;
    // One entry per call, so the size counts the calls, and an empty entry means a call without an
    // expiry.
    std::vector<std::optional<std::int64_t>> playedWith;
    std::vector<std::pair<std::int32_t, std::string>> handled;
    int popUpsCleaned = 0;
    bool tableDrawn = true;
    std::vector<client::ConnectionLog> logs;
    client::TypeOfDelete operation = client::TypeOfDelete::none;
};

/// A connection in the login scene of an engine with fake clocks, over a
/// `FakeNetwork`, with a key-value store in a fresh temporary folder.
class ClientFixture {
  public:
    /// `frameStep`: seconds per frame.
    /// `tweak` may change the settings before the connection is made.
    explicit ClientFixture(double frameStep = 0.05,
                           client::MyAppStore store = client::MyAppStore::cafebazaar,
                           const std::function<void(client::ConnectionSettings&)>& tweak = {});
    // Defined in the source file because it ends the engine by hand before the members are
    // destroyed.
    ~ClientFixture();

    void frames(int n = 1);
    void runFor(double seconds);
    /// Frames until the first connect event has been handled; clears the sent record.
    void connectAndClear();
    /// Hands one envelope to the dispatcher directly.
    void dispatch(int code, const std::optional<std::string>& data, int handler = 0);
    /// The sent messages since the last clear.
    std::vector<protocol::Net_Message> sentMessages() const;
    // Clears the frames alone; events still queued, the connect calls and the driver counts stay.
    void clearSent() { network.sent.clear(); }
    std::string activeSceneName() { return engine->activeScene().name(); }

    engine::FakeFrameClock frameClock;
    engine::FakeUnixClock unixClock;
    FakeNetwork network;
    // Declared before `store`, so the folder outlives the store whose file lies in it.
    testing_support::TempFolder folder{"cardgame-client-test"};
    // The settings hold a plain pointer to this store, so it must not be replaced once the
    // connection is made.
    std::unique_ptr<platform::KeyValueStore> store;
    // The scene reads this when it makes the connection; to change a value in time, use the
    // constructor's `tweak`.
    client::ConnectionSettings settings;
    std::vector<std::string> openedUrls;
    std::vector<client::LocalNotification> notifications;
    std::unique_ptr<engine::Engine> engine;
    // The callback looks up `engine` when a frame runs, so it may be built here while the pointer
    // is still null; the constructor's body fills it in.
    testing_support::FrameDriver driver{frameClock, [this] { engine->frame(); }};
    // Owned by the engine's scene and not by the fixture. It is set while the constructor loads
    // the login scene and must not be used after the engine is gone.
    client::Connection* connection = nullptr;
};

}  // namespace client_testing
