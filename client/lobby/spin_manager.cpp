/*
 * Runs the wheel's scene around a `SpinBox`: it builds the screen, passes on button presses and
 * frames, and shows whether a free spin is ready or how long remains. That state comes from the
 * connection's `wheelDate` compared with the server's time, not the local clock. `awake` must win
 * the scene slot before the other scene methods do any work.
 */
#include "client/lobby/spin_manager.h"

#include <utility>

#include "client/connection/connection.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/user_box_view.h"
#include "protocol/numbers.h"

namespace lobby {

using client::Connection;

namespace {

constexpr const char* kSpinNow = "رایگان بچرخون";

}  // namespace

// An empty date gives an empty text, and an unreadable number counts as 0. Date "5000" at server
// time "1400" leaves 3600 seconds for the countdown; a difference of 0 or less gives the ready
// text.
std::string RemindingFreeConverter(const std::string& wheelDate,
                                   const std::string& serverUnixTime) {
    if (wheelDate.empty())
        return "";
    const std::int64_t remaining = protocol::ParseInt64(wheelDate).value_or(0) -
                                   protocol::ParseInt64(serverUnixTime).value_or(0);
    if (remaining < 1)
        return kSpinNow;
    return WheelCountdownText(remaining);
}

SpinManager::SpinManager(ui::UiCanvas& canvas, WheelSettings settings)
    : canvas_(canvas), settings_(std::move(settings)) {}

SpinManager* SpinManager::Instance() {
    return SceneSlot<client::WheelSceneManager>::Instance<SpinManager>();
}

void SpinManager::awake() {
    // A second manager destroys itself here with no screen or `spinBox_` made, which is why the
    // methods below check `held()` first.
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    w_ = BuildWheelScreen(canvas_.root(), settings_.slots.size());
    // By the time this runs, `EndSpin` has seen to the next date, so the countdown can be drawn
    // from it.
    spinBox_ = std::make_unique<SpinBox>(*this, w_, settings_, [this] { ActiveFree(false); });
    w_.back->setOnClick([this] { GoMain(); });
    w_.spinBtnFreeNew->setOnClick([this] { startSpinFreeSpinManager(); });
    if (canvas_.keyHeld(ui::Key::Escape))
        GoMain();
}

void SpinManager::start() {
    if (!slot_.held())
        return;
    CheckStatusWheel();
    if (Connection* connection = Connection::Instance())
        connection->CleanScreen();
    if (video_ != nullptr)
        spinBox_->SetUp(*video_);
}

void SpinManager::update() {
    if (!slot_.held())
        return;
    if (tick_.step(frameClock().now()))
        SetTimerFreeSpin();
    spinBox_->Update();
    if (canvas_.keyHeld(ui::Key::Escape))
        GoMain();
}

// A manager that never held the slot must not release it or clear the screen of the one that does.
void SpinManager::onDestroy() {
    if (!slot_.held())
        return;
    slot_.release();
    if (Connection* connection = Connection::Instance())
        connection->CleanScreen();
}

void SpinManager::startSpinFreeSpinManager() {
    spinBox_->SpinFree();
}

void SpinManager::GoMain() {
    LoadScene(client::kHomeSceneName);
}

void SpinManager::CheckStatusWheel() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const std::string& date = connection->wheelDate;
    // An empty date or "0" means a spin is ready. A date equal to the server's time still counts
    // as waiting.
    const bool waiting = !date.empty() && date != "0" &&
                         protocol::ParseInt64(date).value_or(0) >=
                             protocol::ParseInt64(connection->serverUnixTime).value_or(0);
    ActiveFree(!waiting);
}

void SpinManager::ActiveFree(bool free) {
    w_.spinBoxFree->setVisible(true);
    w_.spinBtnFreeNew->setInteractable(free);
    if (free) {
        w_.remindingFreeSpinNew->setText(kSpinNow);
        return;
    }
    const Connection* connection = Connection::Instance();
    if (connection != nullptr)
        w_.remindingFreeSpinNew->setText(
            RemindingFreeConverter(connection->wheelDate, connection->serverUnixTime));
}

// Refreshes only the text; the button keeps the state set by `ActiveFree` or `SpinBox`.
void SpinManager::SetTimerFreeSpin() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    w_.remindingFreeSpinNew->setText(
        RemindingFreeConverter(connection->wheelDate, connection->serverUnixTime));
}

// Takes the values from before the change, which `SpinBox` compares with those now in the
// connection; the user box is then redrawn, whether or not a prize was found.
void SpinManager::MoneyDetailsArrived(const std::string& coinsBefore, int vipBefore,
                                      const std::string& vipDateBefore) {
    spinBox_->MoneyDetailsArrived({coinsBefore, vipBefore, vipDateBefore});
    if (auto* box = UserBoxInfoPrefab::Instance())
        box->init();
}

}  // namespace lobby
