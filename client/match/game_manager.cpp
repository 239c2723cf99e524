/*
 * Runs the life of the match controller and routes each coded game message to one reaction.
 * `awake()` finds the connection and registers the controller, `start()` unpacks the first state
 * and reports ready, and `update()` drives the countdowns and the chat lockout. `registered_` is
 * set only once registration has succeeded, and the life cycle steps after it and the message
 * handler do nothing without it. State text travels through `GameInit` on the connection, which
 * has to be filled before `UnPackGameState()` reads it. The small accessors use `connection_`
 * unchecked, so they need an `awake()` that found one.
 */
#include "client/match/game_manager.h"

#include "engine/engine.h"

#include "client/match/tutorial_state.h"
#include "client/net/scene_registry.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace match {

GameManager::~GameManager() = default;

// Gives null when no match is current, and also when the current one is another kind of
// `MatchTable`.
GameManager* GameManager::Instance() {
    return dynamic_cast<GameManager*>(CurrentMatch());
}

client::Connection& GameManager::connection() const {
    return *connection_;
}

client::DataSenderToServer& GameManager::sender() const {
    return connection_->dataSenderToServer;
}

const std::string& GameManager::LocalUserId() const {
    return connection_->id;
}

bool GameManager::Reconnected() const {
    return connection_->isReconnected;
}

const std::string& GameManager::idOf(Party party) const {
    switch (party) {
        case Party::acting:
            return state_.hUserLastTurnerId;
        case Party::assign:
            return state_.hUserAssign;
        case Party::challenger:
            return state_.hUserChallenger;
    }
    return state_.hUserLastTurnerId;
}

// Compares user ids and not seats, so it also works when the local player has no record in the
// state.
bool GameManager::iAm(Party party) const {
    return idOf(party) == connection_->id;
}

void GameManager::awake() {
    connection_ = client::Connection::Instance();
    if (connection_ == nullptr) {
        engine::logError("the match scene opened without a connection");
        destroy();
        return;
    }
    // This slot decides which controller lives, so it is taken before the scene registry; a loser
    // leaves without having replaced the registry's entry.
    if (!engine::InstanceSlot<MatchTable>::Register(this)) {
        destroy();  // another match controller lives
        return;
    }
    client::SceneRegistry<client::MatchController>::Register(this);
    registered_ = true;
    connection_->CleanScreen();
}

void GameManager::start() {
    if (!registered_)
        return;
    connection_->StopAudio();
    Sounder().playSound(voice::kIncome);
    popups_.general[static_cast<std::size_t>(GeneralPopup::startUp0)] = false;
    popups_.general[static_cast<std::size_t>(GeneralPopup::startUp1)] = true;
    UnPackGameState();
    // Without a room only the tour's practice match stays; it tells the server nothing.
    if (connection_->roomId.empty()) {
        if (!TutorialState::guideActive())
            engine().loadScene(client::kHomeSceneName);
    } else {
        sender().ClientReadyToPlay(connection_->id, connection_->roomId);
    }
    if (connection_->vip == 1)
        popups_.vipAccessTextBox = false;
    // The first tick is due at once, in the next `update()`.
    nextTime_ = frameClock().now();
}

void GameManager::onDestroy() {
    // A controller that never registered must not take away the registration of the one that
    // lives.
    if (!registered_)
        return;
    engine::InstanceSlot<MatchTable>::Unregister(this);
    client::SceneRegistry<client::MatchController>::Unregister(this);
    // Cleared only while it still points here, so a pointer to another controller survives.
    if (connection_->_gameManager == this)
        connection_->_gameManager = nullptr;
    registered_ = false;
}

void GameManager::update() {
    if (!registered_)
        return;
    const double now = frameClock().now();
    _gameManagerUIHelper.update(now);
    if (now >= nextTime_) {
        // Steps from the planned time and not from `now`, so ticks missed in a long frame are made
        // up one per frame. If 10 was due and the clock reads 12.5, the next three frames tick and
        // leave 13.
        nextTime_ += 1;
        // The count starts at 0 and the lockout ends on the tick that finds it at 5, the sixth
        // after sending. The first tick can come at any moment within a second, so the lockout
        // lasts between five and six seconds.
        if (communicateOnScreen_ && communicateTime_ > 4) {
            communicateOnScreen_ = false;
            communicateTime_ = 0;
            communicateFill_ = 0;
        } else if (communicateOnScreen_) {
            ++communicateTime_;
        }
    }
    if (communicateOnScreen_)
        communicateFill_ += static_cast<float>(0.2 * frameClock().deltaTime());
}

void GameManager::UnPackGameState() {
    // The `match::` prefix picks the free function; without it the name would find this method,
    // which takes no arguments.
    match::UnPackGameState(connection_->GameInit, state_);
}

// Does not unpack anything itself: it draws the state already held, with the deadline replaced
// only when one is given.
void GameManager::PlayGame(std::optional<std::int64_t> expiry) {
    if (expiry)
        state_.expiretTime = std::to_string(*expiry);
    CleanPopUp();
    initScreenGame();
}

std::span<const GameManager::GameCodeRow> GameManager::endRows() {
    using protocol::NetMsg_Main;
    // Static, because the returned span only points at the rows and they must outlive the call.
    static const GameCodeRow rows[] = {
        {NetMsg_Main::newGameState, false,
         [](GameManager& g, const std::string&) { g.ResetAndReadyForNewState(); }},
        {NetMsg_Main::winGame, false,
         [](GameManager& g, const std::string& data) { g.YouWin(data); }},
        {NetMsg_Main::loseGame, false, [](GameManager& g, const std::string&) { g.YouLose2th(); }},
        {NetMsg_Main::WinnerGame, false,
         [](GameManager& g, const std::string& data) { g.WinnerGame(data); }},
    };
    return rows;
}

// Searches the families in order and runs the first row with this code, so a code listed twice
// would only reach its first row. An unknown code is logged and neither opens a decision nor
// touches the board.
void GameManager::HandleGameMessage(std::int32_t code, const std::string& data) {
    if (!registered_)
        return;
    for (auto family :
         {endRows(), coinRows(), killerRows(), safirRows(), farmandeRows(), strakoRows()}) {
        for (const GameCodeRow& row : family) {
            if (protocol::code(row.code) != code)
                continue;
            // A new game message opens the decision it asks for (if any).
            decisionOpen_ = true;
            // Comes before the reaction, which may open panels of its own that this would
            // otherwise hide.
            if (row.cleansBoard)
                Board().CleanActionList();
            row.run(*this, data);
            return;
        }
    }
    engine::logError("the match has no reaction to code " + std::to_string(code));
}

void GameManager::ReconnectToGame() {
    CleanPopUp();
    initScreenGame();
}

void GameManager::PlayGameFake(const std::string& practiceState) {
    CleanPopUp();
    // Stored first, because the unpacking on the next line reads it from the connection.
    connection_->GameInit = practiceState;
    UnPackGameState();
    initScreenGame();
}

// Follows the order of a live message: the text goes into `GameInit` first, then the row for the
// code runs.
void GameManager::StageSampleState(int code, const std::string& state) {
    connection_->GameInit = state;
    HandleGameMessage(code, state);
}

void GameManager::HaveNewConnectionLogItem(const client::ConnectionLog& log) {
    Board().HaveNewConnectionLogItem(log);
}

// Sending again during a lockout starts its count and its fill from zero.
void GameManager::ChatSent() {
    communicateOnScreen_ = true;
    communicateTime_ = 0;
    communicateFill_ = 0;
}

void GameManager::OpenCommunicate() {
    if (communicateOnScreen_ || TutorialState::guideActive())
        return;
    popups_.communicate = true;
}

void GameManager::CloseCommunicate() {
    popups_.communicate = false;
}

}  // namespace match
