// Drawing a frame only when it would differ from the one on screen, at a steady rate.
//
// `FrameDrawer` compares the `DrawSignature` of the canvases with the one it drew
// last: an idle screen is not drawn again (nothing shaped, nothing copied, nothing
// presented). `FramePacer` holds the frame rate with the frame period measured from
// one frame's start to the next, so drawing and presenting count inside it.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "ui/sdl_renderer.h"
#include "ui/ui_canvas.h"

namespace ui {

class FrameDrawer {
  public:
    explicit FrameDrawer(SdlRenderer& renderer) : renderer_(renderer) {}

    /// Clears and draws the canvases, bottom first, when what they show differs from the
    /// frame drawn last, or when `force` is set; true when it drew (present it then).
    bool drawIfChanged(const std::vector<UiCanvas*>& bottomToTop, bool force = false);
    /// The next call draws whatever it is given (the window was exposed or resized).
    void invalidate() { drawn_ = false; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    SdlRenderer& renderer_;
    bool drawn_ = false;
    std::uint64_t signature_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond);
    /// Waits until one period has passed since the previous call began its frame.
    void waitForNextFrame();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point frameStart_{};
};

}  // namespace ui
