/*
 * Carries one spin from the video request to the prize text. The video's reward only sets
 * `allowSpin`; `Update` picks that up, draws the slot, reports it and turns the disc over the
 * following frames, and `EndSpin` finishes after a wait. The server's credit may arrive before or
 * after that end, so `credited_` and `ended_` together decide which side shows it. `SetUp` has to
 * run first, since it provides the video service and the slot angle.
 */
#include "client/lobby/spin_box.h"

#include <utility>

#include "client/connection/connection.h"
#include "client/lobby/common/lobby_requests.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "protocol/numbers.h"
#include "ui/tween.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

// Six hours (6 * 3600), used both for the notice's delay and for the next date that `EndSpin`
// writes.
constexpr std::int64_t kSecondsBetweenFreeSpins = 21600;

// The wheel slows down towards its stop.
double cruve(double progress) {
    return ui::applyEase(ui::Ease::OutQuad, progress);
}

}  // namespace

SpinBox::SpinBox(engine::Component& host, const WheelWidgets& widgets, WheelSettings settings,
                 std::function<void()> onSpinEnded)
    : host_(host),
      w_(widgets),
      settings_(std::move(settings)),
      onSpinEnded_(std::move(onSpinEnded)) {}

// The callback holds only a weak pointer to `alive_`, which expires when the wheel is destroyed,
// so a late call never touches the dead object and a stored callback doesn't prolong its life.
// `type_identity_t` keeps `Args` from being deduced, so callers name the types and can pass a
// lambda.
template <class... Args>
std::function<void(Args...)> SpinBox::whileAlive(
    std::type_identity_t<std::function<void(Args...)>> run) {
    return [alive = std::weak_ptr<bool>(alive_), run = std::move(run)](Args... args) {
        if (!alive.expired())
            run(args...);
    };
}

// Keeps a pointer to `video`, which therefore has to outlive its use here.
void SpinBox::SetUp(platform::RewardedVideo& video) {
    video_ = &video;
    video.Initialize(settings_.applicationKey,
                     whileAlive<const std::string&>([](const std::string& network) {
                         engine::logLine(network + " Initialized Successfully.");
                     }),
                     whileAlive<const std::string&>([](const std::string& error) {
                         engine::logLine("the rewarded video did not start: " + error);
                     }));
    video.SetUserConsent(true);
    numberOfGift = static_cast<int>(settings_.slots.size());
    // Eight slots give 45 degrees each; an empty table gives 0 instead of dividing by zero. It has
    // to be set before `setAngle(0)` below, which places the labels by it.
    angleOfGift = numberOfGift > 0 ? 360.0 / numberOfGift : 0;
    for (std::size_t i = 0; i < w_.labels.size() && i < settings_.slots.size(); ++i) {
        const protocol::WheelSlot& slot = settings_.slots[i];
        w_.labels[i]->setText(std::to_string(slot.value) + "\n" + slot.name);
    }
    setAngle(0);
}

void SpinBox::SpinFree() {
    RequestAds();
}

void SpinBox::RequestAds() {
    if (video_ == nullptr)
        return;
    video_->RequestAd(settings_.zoneId,
                      whileAlive<const std::string&>([this](const std::string& id) {
                          engine::logLine("on response " + id);
                          _responseId = id;
                          // Cleared for each new video, or an earlier reward would silence the
                          // message for one closed too soon.
                          reward = false;
                          ShowAds();
                      }),
                      whileAlive<const std::string&>(
                          [](const std::string& message) { engine::logLine("Error " + message); }));
}

void SpinBox::ShowAds() {
    platform::RewardedVideoShowCallbacks callbacks;
    callbacks.opened = [] {};
    callbacks.rewarded = whileAlive<>([this] {
        // The spin doesn't start here: `Update` starts it at a tick with the connection up, so a
        // reward earned while offline is kept until then.
        allowSpin = true;
        reward = true;
        w_.spinBtnFreeNew->setInteractable(false);
        ScheduleGameNotice("گردونه شانس رایگان دوباره فعال شد، بچرخونش!", kSecondsBetweenFreeSpins);
    });
    // Judges by `reward` at the moment of closing, so the service has to report the reward before
    // the close.
    callbacks.closed = whileAlive<>([this] {
        if (!reward)
            Toast("برای دریافت جایزه باید تبلیغ به شکل کامل مشاهده شود.");
    });
    callbacks.error = [](const std::string&) {};
    video_->ShowAd(_responseId, std::move(callbacks));
}

void SpinBox::Update() {
    const engine::FrameClock& clock = host_.frameClock();
    // `step` stands first so that the tick advances even when no spin is waiting.
    if (tick_.step(clock.now()) && allowSpin) {
        const Connection* connection = Connection::Instance();
        if (connection != nullptr && connection->connectedToServer)
            DoSpin();
    }
    if (!spinning_)
        return;
    curentTime += clock.deltaTime();
    // A turning time of zero or less counts as finished, so the disc reaches its target in one
    // frame.
    const double progress = settings_.timeRotate > 0 ? curentTime / settings_.timeRotate : 1;
    setAngle(startAngle_ + target_ * cruve(progress));
    if (curentTime >= settings_.timeRotate) {
        // Cleared before the routine starts, so each spin starts `EndSpin` once.
        spinning_ = false;
        host_.startRoutine(EndSpin());
    }
}

void SpinBox::DoSpin() {
    // One reward pays for one spin, so the flag is spent before anything else happens.
    allowSpin = false;
    w_.spinBtnFreeNew->setInteractable(false);
    RotateWheel();
}

void SpinBox::RotateWheel() {
    // The disc starts from where the last spin left it; `target_` is the turn added to this angle,
    // not a final angle.
    startAngle_ = angle_;
    curentTime = 0;
    const int n = DrawWheelSlot(host_.random());
    drawnSlot_ = n;
    if (n < 1 || n > numberOfGift)
        return;  // a table too short for the draw turns nothing and claims nothing
    // The report goes out before the disc moves, so the credit can arrive while it is still
    // turning.
    SetGiftForUser(settings_.slots[static_cast<std::size_t>(n - 1)]);
    target_ = WheelSpinTarget(settings_.numberCircleRotate, angleOfGift, n, startAngle_);
    spinning_ = true;
    ended_ = false;
}

void SpinBox::SetGiftForUser(const protocol::WheelSlot& slot) {
    const std::string id = UserId();
    // The expected prize is set and the old result dropped before sending, so that the reply is
    // measured against this spin. A slot of value 100 and type 1 for user "12" is sent as
    // "12,100,1".
    awaitingCredit_ = slot;
    credited_.reset();
    w_.giftResult->setText("");
    SendToServer(NetMsg_Main::UpdateWheelDate, id);
    SendToServer(NetMsg_Main::IHaveGift,
                 id + "," + std::to_string(slot.value) + "," + std::to_string(slot.type));
}

engine::Routine SpinBox::EndSpin() {
    co_await engine::WaitSeconds{2};
    if (Connection* connection = Connection::Instance()) {
        const auto now = protocol::ParseInt64(connection->serverUnixTime).value_or(0);
        const std::string& date = connection->wheelDate;
        const auto due = protocol::ParseInt64(date);
        // Fills in a date only when there is none or it has passed: at server time 1000 it becomes
        // "22600". A later date already received is kept. This comes before `onSpinEnded_`, whose
        // handler draws the countdown from it.
        if (date.empty() || date == "0" || (due && *due < now))
            connection->wheelDate = std::to_string(now + kSecondsBetweenFreeSpins);
    }
    ended_ = true;
    if (onSpinEnded_)
        onSpinEnded_();
    // Shows a credit that came during the turn or the wait; a later one is shown by
    // `MoneyDetailsArrived`.
    if (credited_)
        showCredit();
}

// `before` is the balance from before the money text, while the new one is read from the
// connection, which must already be updated.
void SpinBox::MoneyDetailsArrived(const MoneyFields& before) {
    const Connection* connection = Connection::Instance();
    if (!awaitingCredit_ || connection == nullptr)
        return;
    const MoneyFields after{connection->coin, connection->vip, connection->vipDate};
    const auto now = protocol::ParseInt64(connection->serverUnixTime).value_or(0);
    const int amount = CreditedByServer(awaitingCredit_->type, before, after, now);
    if (amount <= 0)
        return;  // another change of the account; the prize may still come
    credited_ = CreditedText(awaitingCredit_->type, amount);
    // Cleared once matched, so later money texts aren't taken for this prize again.
    awaitingCredit_.reset();
    if (ended_)
        showCredit();
}

// Needs `credited_` to be set, which both callers ensure.
void SpinBox::showCredit() {
    w_.giftResult->setText(*credited_);
    Toast("هدیه شما به حساب کاربری شما اضافه شد");
}

// The only place that changes `angle_`, which keeps the disc and its labels in step.
void SpinBox::setAngle(double angle) {
    angle_ = angle;
    // The picture turns clockwise for a positive rotation; the wheel's angle runs the
    // other way.
    w_.surface->setRotation(static_cast<float>(-angle));
    for (std::size_t i = 0; i < w_.labels.size(); ++i)
        PlaceWheelLabel(w_, i, WheelLabelAngle(static_cast<int>(i), angleOfGift, angle));
}

}  // namespace lobby
