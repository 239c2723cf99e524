/*
 * Skips drawing when the signature of the canvases matches the last drawn frame, and sleeps
 * between frames to hold a rate. Presenting is left to the caller, who learns from the return
 * value whether anything was drawn.
 */
#include "ui/frame_drawer.h"

#include <SDL.h>

#include <thread>

#include "ui/draw_signature.h"

namespace ui {

bool FrameDrawer::drawIfChanged(const std::vector<UiCanvas*>& bottomToTop, bool force) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.sdl(), &width, &height);
    const std::uint64_t signature =
        DrawSignature(bottomToTop, {static_cast<float>(width), static_cast<float>(height)});
    if (drawn_ && !force && signature == signature_)
        return false;
    renderer_.clear();
    for (const UiCanvas* canvas : bottomToTop)
        renderer_.draw(*canvas);
    drawn_ = true;
    signature_ = signature;
    ++framesDrawn_;
    return true;
}

FramePacer::FramePacer(int framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)))) {}

void FramePacer::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point due = frameStart_ + period_;
    if (frameStart_ != Clock::time_point{} && now < due) {
        std::this_thread::sleep_until(due);
        // Counts from the due time, not the actual wake-up, so oversleeping does not add up: with
        // a 20 ms period, due at 120 and awake at 121, the next frame is due at 140.
        frameStart_ = due;
    } else {
        frameStart_ = now;  // the first frame, or one that ran late: no catching up
    }
}

}  // namespace ui
