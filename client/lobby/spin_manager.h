// `SpinManager`: the manager of the lucky wheel ("1-Wheel").
//
// When the scene starts the wheel is free unless the next free spin lies at or after
// the server clock: free, the button says "رایگان بچرخون" and may be pressed; not
// free, it may not. From the first tick on, once a second, the caption is redrawn
// from the next-spin time (`RemindingFreeConverter`); the button stays as it is
// until the scene opens again. Pressing it starts the wheel's video (see spin_box.h). Back and
// Escape go home. While the scene is open, the money text of the account reaches the wheel.
#pragma once

#include <memory>

#include "client/connection/scene_managers.h"
#include "client/lobby/scene_slot.h"
#include "client/lobby/spin_box.h"
#include "client/lobby/wheel_screen.h"
#include "engine/component.h"
#include "ui/ui_canvas.h"

namespace lobby {

class SpinManager final : public engine::Component, public client::WheelSceneManager {
  public:
    SpinManager(ui::UiCanvas& canvas, WheelSettings settings);
    /// The rewarded-video service the wheel uses, set before the first frame; it must
    /// outlive the scene's manager (the scene's own overlay holds it).
    void UseRewardedVideo(platform::RewardedVideo& video) { video_ = &video; }

    static SpinManager* Instance();

    void awake() override;
    /// The free state, the connection's message boxes cleared, the wheel set up.
    void start() override;
    /// The countdown tick, the wheel, and Escape.
    void update() override;
    void onDestroy() override;

    // --- Buttons.
    void startSpinFreeSpinManager();
    void GoMain();

    /// Shows the panel; free: the button usable with "رایگان بچرخون", else unusable
    /// with the countdown.
    void ActiveFree(bool free);
    void CheckStatusWheel();

    // --- client::WheelSceneManager.
    void MoneyDetailsArrived(const std::string& coinsBefore, int vipBefore,
                             const std::string& vipDateBefore) override;

    SpinBox& SpinBoxFree() { return *spinBox_; }
    const WheelWidgets& widgets() const { return w_; }

  private:
    void SetTimerFreeSpin();

    ui::UiCanvas& canvas_;
    WheelSettings settings_;
    platform::RewardedVideo* video_ = nullptr;
    WheelWidgets w_;
    std::unique_ptr<SpinBox> spinBox_;
    SceneSlot<client::WheelSceneManager> slot_;
    SceneTick tick_{1, 0};
};

/// The caption of the free-spin button: "" without a next-spin time, "رایگان بچرخون"
/// once it is not ahead of the server clock, else the countdown to it.
std::string RemindingFreeConverter(const std::string& wheelDate, const std::string& serverUnixTime);

}  // namespace lobby
