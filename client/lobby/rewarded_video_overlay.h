// `RewardedVideoOverlay`: the desktop's rewarded video on screen.
//
// It holds the scene's timed stand-in service (platform/timed_rewarded_video.h),
// runs its callbacks once a frame and draws a showing as an opaque cover over the
// scene ("videoCover"): a title, the seconds left ("videoCountdown") and a close
// button ("videoClose") that ends the showing early, without the reward. Added after
// the scene's manager, so the cover lies over everything the manager built. When the
// scene closes, what the service still had pending ends without a callback.
#pragma once

#include <memory>

#include "engine/component.h"
#include "platform/timed_rewarded_video.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace lobby {

class RewardedVideoOverlay final : public engine::Component {
  public:
    RewardedVideoOverlay(ui::UiCanvas& canvas, platform::TimedRewardedVideoSettings settings);

    /// Makes the service and builds the hidden cover.
    void awake() override;
    void update() override;
    void onDestroy() override;

    /// The service; there from `awake()` on.
    platform::TimedRewardedVideo& service() { return *video_; }

  private:
    void draw();

    ui::UiCanvas& canvas_;
    platform::TimedRewardedVideoSettings settings_;
    std::unique_ptr<platform::TimedRewardedVideo> video_;
    ui::Widget* cover_ = nullptr;
    ui::Text* countdown_ = nullptr;
};

}  // namespace lobby
