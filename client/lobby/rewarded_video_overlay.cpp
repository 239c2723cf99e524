/*
 * Puts the timed video service on screen and drives it from the scene's frame loop. Each update
 * first advances the service and then redraws from its state, so the cover follows a change in the
 * same frame. The overlay keeps no showing state of its own.
 */
#include "client/lobby/rewarded_video_overlay.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

RewardedVideoOverlay::RewardedVideoOverlay(ui::UiCanvas& canvas,
                                           platform::TimedRewardedVideoSettings settings)
    : canvas_(canvas), settings_(settings) {}

void RewardedVideoOverlay::awake() {
    video_ = std::make_unique<platform::TimedRewardedVideo>(frameClock(), settings_);
    auto& cover = AddCover(canvas_.root(), "videoCover");
    cover.setVisible(false);
    cover_ = &cover;
    auto& panel = AddCentredPanel(cover, "videoPanel", {640, 400});
    AddLabel(panel, "videoTitle", "تبلیغ", {120, 40, 400, 60}, style::kTitleSize, style::kGold);
    AddLabel(panel, "videoText", "برای دریافت جایزه، تبلیغ را تا پایان ببینید", {60, 120, 520, 50},
             style::kBodySize, style::kCream);
    countdown_ = &AddLabel(panel, "videoCountdown", "", {220, 190, 200, 60}, style::kTitleSize,
                           style::kCream);
    auto& close = AddButton(panel, "videoClose", "بستن", {220, 290, 200, 64});
    // Only tells the service to close; the cover disappears at the next draw.
    close.setOnClick([this] { video_->Close(); });
}

void RewardedVideoOverlay::update() {
    video_->Update();
    draw();
}

void RewardedVideoOverlay::onDestroy() {
    // The service exists only once awake() has run, hence the test.
    if (video_)
        video_->Abandon();
}

void RewardedVideoOverlay::draw() {
    cover_->setVisible(video_->showing());
    if (!video_->showing())
        return;
    const std::string left = std::to_string(video_->secondsLeft()) + " ثانیه";
    // Runs every frame, but the text is set only when the displayed seconds change.
    if (countdown_->text() != left)
        countdown_->setText(left);
}

}  // namespace lobby
