/*
 * Runs the home scene: it registers itself as the scene's manager, builds the widgets, wires the
 * buttons and keeps the user box current. `awake` must succeed before the rest works, because
 * `start` and `update` do nothing unless `registered_` is set. User data is read from the shared
 * connection, which also carries one-time flags that `start` clears once handled. Most buttons
 * either load another scene or send a request, whose answer comes back later through the manager's
 * interface.
 */
#include "client/lobby/home_manager.h"

#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/common/wheel_rules.h"
#include "client/lobby/lobby_tour.h"
#include "client/net/scene_registry.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

using Registry = client::SceneRegistry<client::HomeSceneManager>;

// Shown by the guide button when no `startGuide` is set.
constexpr const char* kSoon = "این قسمت به زودی فعال خواهد شد.";

/// The online-game button's colours once it is enabled.
constexpr ui::Color kStartImageOn{255, 255, 225, 225};
constexpr ui::Color kStartTextOn{255, 202, 116, 225};
// Worn by the online-game button from `awake` until `update` enables it.
constexpr ui::Color kStartImageOff{150, 150, 150, 160};

}  // namespace

HomeManager::HomeManager(ui::UiCanvas& canvas, HomeSettings settings)
    : canvas_(canvas), settings_(std::move(settings)) {}

// Covers a manager destroyed without `onDestroy`; that method clears `registered_`, so the
// registry is not told twice.
HomeManager::~HomeManager() {
    if (registered_)
        Registry::Unregister(this);
}

// Null when nothing is registered or when the registered manager is of another type.
HomeManager* HomeManager::Instance() {
    return dynamic_cast<HomeManager*>(Registry::Instance());
}

void HomeManager::awake() {
    // A second manager is refused and destroys itself before building anything. Its `registered_`
    // stays false, so its later teardown leaves the first one's registration alone.
    if (!Registry::Register(this)) {
        destroy();
        return;
    }
    registered_ = true;
    w_ = BuildHomeScreen(canvas_.root());
    w_.startGame->setTint(kStartImageOff);
    dailyGift_ = std::make_unique<DailyGift>(canvas_.root(), settings_.dailyGiftTypeList);
    wireButtons();
}

// The handlers that capture `this` use the manager directly, so it must be alive whenever a button
// can be clicked. Those without a capture need only the scene loader or the connection.
void HomeManager::wireButtons() {
    w_.startGame->setOnClick([this] { GoMain(); });
    w_.goShop->setOnClick([] { LoadScene(client::kShopSceneName); });
    w_.goWheel->setOnClick([] { LoadScene(client::kWheelSceneName); });
    w_.goAccount->setOnClick([] { LoadScene("3-Profile"); });
    w_.goFriend->setOnClick([] { LoadScene("1-Friend"); });
    w_.goScore->setOnClick([] { LoadScene("1-ScortList"); });
    w_.dailyGiftBox->setOnClick([this] { GetMyListDailyPrize(); });
    w_.referral->setOnClick([this] { StartAddFrame(); });
    w_.share->setOnClick([this] { StartInvite(); });
    w_.sayCommentBox->setOnClick([this] { SayComment(); });
    w_.createCustomRoom->setOnClick([this] { CreateCustomRoom(); });
    w_.invitations->setOnClick([this] { StartGetInviteParty(); });
    // The hook is tested at each click, not once at wiring.
    w_.guide->setOnClick([this] {
        if (settings_.startGuide)
            settings_.startGuide();
        else
            Toast(kSoon);
    });
    w_.exitAccount->setOnClick([this] { ExitAccount(); });
    w_.openQuit->setOnClick([this] { OpenQuitGame(); });
    w_.quitYes->setOnClick([this] { QuitGame(); });
    w_.quitNo->setOnClick([this] { w_.QuitGameBox->setVisible(false); });
    w_.referralClose->setOnClick([this] { w_.referralBox->setVisible(false); });
    w_.inviteClose->setOnClick([this] { w_.inviteBox->setVisible(false); });
    w_.newsClose->setOnClick([this] { w_.sNewsBox->setVisible(false); });
    w_.newsButton->setOnClick([] {
        if (Connection* connection = Connection::Instance())
            connection->NewsBtn();
    });
}

// Each step adds its name to `startSteps_` after it has run; optional steps that are skipped leave
// no entry.
void HomeManager::start() {
    Connection* connection = Connection::Instance();
    if (!registered_ || connection == nullptr)
        return;
    drawUserBox();
    w_.dailyGiftBox->setVisible(connection->canDailyGift);
    w_.sayCommentBox->setVisible(connection->canRate);
    startSteps_.push_back("entries");
    if (LobbyTour* tour = CurrentTour()) {
        tour->HomeScreenStarted();
        startSteps_.push_back("tour");
    }
    connection->ReloadAudio();
    startSteps_.push_back("music");
    connection->GetUserEnBought();
    startSteps_.push_back("environments");
    connection->CleanScreen();
    startSteps_.push_back("clean");
    if (connection->needReNewUserValues) {
        // Cleared before sending, so one flag leads to one request and a later visit does not
        // repeat it.
        connection->needReNewUserValues = false;
        SendToServer(NetMsg_Main::updateMiniUserBox, connection->id);
        startSteps_.push_back("user box");
    }
    if (connection->sNewsStatus) {
        // The box copies its texts from the connection's news state, so they must be in place by
        // now; clearing the flag keeps the item from opening again on the next visit.
        drawNews();
        connection->sNewsStatus = false;
        startSteps_.push_back("news");
    }
    // With a null push service the `&&` yields false and `start` ends just as after a refusal,
    // before the wheel sign and the invitation count.
    const bool pushRegistered =
        settings_.push != nullptr && settings_.push->Register(
                                         [](const std::string& token) {
                                             // The connection is looked up when the token arrives,
                                             // not captured, since the callback may run long after
                                             // this method.
                                             if (Connection* c = Connection::Instance())
                                                 c->dataSenderToServer.firbaseToken(token);
                                         },
                                         [](const platform::PushMessage& message) {
                                             const auto action = message.data.find("click_action");
                                             // A message without a link is ignored.
                                             if (action == message.data.end())
                                                 return;
                                             if (Connection* c = Connection::Instance())
                                                 c->OpenUrl(action->second);
                                         });
    if (!pushRegistered) {
        engine::logLine("push messaging: the handlers were not registered");
        return;
    }
    startSteps_.push_back("push");
    drawWheelSign();
    startSteps_.push_back("wheel sign");
    SetCountInvited(std::to_string(connection->partyInvitedYouCount));
    startSteps_.push_back("invitations");
}

void HomeManager::onDestroy() {
    if (registered_) {
        Registry::Unregister(this);
        registered_ = false;
    }
}

void HomeManager::update() {
    if (!registered_)
        return;
    // `step` stands first because it advances the tick; behind `!avtived` it would stop once the
    // button is on. From 0, `nextTime` becomes 1 at second 0 and 6 at second 5, the first value
    // above 5.
    if (tick_.step(frameClock().now()) && tick_.nextTime > 5 && !avtived) {
        w_.startGame->setTint(kStartImageOn);
        w_.startGameText->setColor(kStartTextOn);
        w_.startGame->setInteractable(true);
        avtived = true;
    }
    // True in every frame while the key is down, so the box is shown repeatedly, which changes
    // nothing once it is open.
    if (canvas_.keyHeld(ui::Key::Escape))
        OpenQuitGame();
    drawUserBox();
    const LobbyTour* tour = CurrentTour();
    // Set in both directions each frame, so the finger disappears as soon as the tour ends or
    // moves on.
    w_.fingerStartGame->setVisible(tour != nullptr && tour->Pointers().homeStart);
}

// Called every frame, so each text is compared first and set only when it differs.
void HomeManager::drawUserBox() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    if (w_.userName->text() != connection->userName)
        w_.userName->setText(connection->userName);
    const std::string coins = connection->coin + " سکه";
    if (w_.coins->text() != coins)
        w_.coins->setText(coins);
}

// Uses the connection unchecked; `start` has already made sure that it exists.
void HomeManager::drawWheelSign() {
    const Connection* connection = Connection::Instance();
    w_.wheelActivetBox->setVisible(
        FreeSpinIsDue(connection->wheelDate, connection->serverUnixTime));
}

void HomeManager::drawNews() {
    const client::NewsBoxState& news = Connection::Instance()->ui.news;
    w_.newsTitle->setText(news.title);
    w_.newsBody->setText(news.body);
    w_.newsBody->setVisible(news.bodyVisible);
    w_.newsButton->setVisible(news.buttonVisible);
    w_.newsButton->find<ui::Text>("Caption")->setText(news.buttonText);
    w_.sNewsBox->setVisible(true);
}

void HomeManager::GoMain() {
    // The tour hears of the press before the scene change is requested.
    if (LobbyTour* tour = CurrentTour())
        tour->OnlineGameButton();
    LoadScene(client::kMainSceneName);
}

// Only sends the request; the scene does not change here.
void HomeManager::CreateCustomRoom() {
    SendToServer(NetMsg_Main::createFriendRoom, UserId());
}

void HomeManager::StartGetInviteParty() {
    // Opens before the answer arrives, so the box may briefly show its earlier content.
    w_.inviteBox->setVisible(true);
    SendToServer(NetMsg_Main::getInviteParty, UserId());
}

void HomeManager::StartAddFrame() {
    w_.UserID->setText(UserId());
    w_.referralBox->setVisible(true);
    if (Connection* connection = Connection::Instance())
        connection->dataSenderToServer.getPrizeStatus();
}

void HomeManager::ExitAccount() {
    // The account is closed before the login scene is loaded; without a connection the login scene
    // is still loaded.
    if (Connection* connection = Connection::Instance())
        connection->ExitAccount();
    LoadScene(client::kLoginSceneName);
}

void HomeManager::OpenQuitGame() {
    w_.QuitGameBox->setVisible(true);
}

void HomeManager::QuitGame() {
    // Without a hook the yes button does nothing.
    if (settings_.quitApplication)
        settings_.quitApplication();
}

void HomeManager::GetMyListDailyPrize() {
    SendToServer(NetMsg_Main::getMyDailyPrize, UserId());
}

// Needs the `dailyGift_` that `awake` creates, so it may be called only on a registered manager.
void HomeManager::ReadyMyDailyPrize(const std::string& data) {
    dailyGift_->ReadyMyDailyPrize(data);
}

}  // namespace lobby
