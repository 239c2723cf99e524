// `SpinBox`: the lucky wheel itself — its slots, the rewarded video that earns a
// spin, the draw, the report to the server and the turning.
//
// The slots are the one wheel table the server checks prizes against. A spin is
// earned by a video watched to its end (then a notice is scheduled for six hours
// later); it runs at the next once-a-second tick while the connection is up: the
// slot is drawn (slots 1 to 4 three times in four, 6 to 8 otherwise), the server is
// told at once (49 with the user id, then 19 "id,value,type"), and the disc turns
// `numberCircleRotate` full turns and stops with that slot under the pointer. Two
// seconds after it stops the wheel waits for its next free spin.
//
// What the spin won is shown only once the server has credited it: the money text
// that follows the report (account part 2) is compared with the balance before it,
// and the toast and the result line name what was added. A report the server turns
// down is never shown as a prize.
//
// Callbacks of the video service that arrive after the wheel is gone are dropped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/common/wheel_rules.h"
#include "client/lobby/wheel_screen.h"
#include "engine/component.h"
#include "platform/rewarded_video.h"
#include "platform/timed_rewarded_video.h"
#include "protocol/wheel_table.h"

namespace lobby {

struct WheelSettings {
    /// The slots in order; slot n is element n - 1.
    std::vector<protocol::WheelSlot> slots;
    double numberCircleRotate = 3;
    double timeRotate = 5;
    /// The rewarded-video service's application key and zone.
    std::string applicationKey;
    std::string zoneId;
    /// How the desktop's stand-in video plays.
    platform::TimedRewardedVideoSettings video;
};

class SpinBox {
  public:
    /// `host` runs the wheel's waits; `onSpinEnded` switches the scene to waiting.
    SpinBox(engine::Component& host, const WheelWidgets& widgets, WheelSettings settings,
            std::function<void()> onSpinEnded);

    /// Starts the video service and writes the labels.
    void SetUp(platform::RewardedVideo& video);
    /// The free-spin button: asks for a video.
    void SpinFree();
    /// Once a frame: the once-a-second tick that runs an earned spin, and the turning.
    void Update();
    /// The money text arrived (see the header note).
    void MoneyDetailsArrived(const MoneyFields& before);

    int numberOfGift = 0;
    double angleOfGift = 0;
    double curentTime = 0;
    bool allowSpin = false;
    bool reward = false;
    std::string _responseId;

    /// Degrees the disc has turned (counter-clockwise, the way the labels move).
    double angle() const { return angle_; }
    bool spinning() const { return spinning_; }
    /// The slot (1-based) the last spin drew; 0 before the first.
    int drawnSlot() const { return drawnSlot_; }

  private:
    void RequestAds();
    void ShowAds();
    void DoSpin();
    void RotateWheel();
    void SetGiftForUser(const protocol::WheelSlot& slot);
    engine::Routine EndSpin();
    void setAngle(double angle);
    void showCredit();
    /// Wraps a video callback so that it does nothing once this wheel is gone.
    template <class... Args>
    std::function<void(Args...)> whileAlive(std::type_identity_t<std::function<void(Args...)>> run);

    engine::Component& host_;
    WheelWidgets w_;
    WheelSettings settings_;
    std::function<void()> onSpinEnded_;
    platform::RewardedVideo* video_ = nullptr;
    SceneTick tick_{1, 0};
    double angle_ = 0;
    double startAngle_ = 0;
    double target_ = 0;
    bool spinning_ = false;
    bool ended_ = false;
    int drawnSlot_ = 0;
    std::optional<protocol::WheelSlot> awaitingCredit_;
    std::optional<std::string> credited_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lobby
