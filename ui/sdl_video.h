// SdlVideo: SDL, SDL2_ttf and SDL2_image started, and a window with its renderer.
//
// Headless mode uses SDL's offscreen video driver and the dummy audio driver: no
// display or sound card is needed, everything draws into memory with the software
// renderer, and `SdlRenderer::saveFramePng` can write any frame out.
#pragma once

#include <SDL.h>

#include <string>

namespace ui {

struct VideoOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "cardgame";
};

/// Chooses the offscreen video and dummy audio drivers for the SDL subsystems started
/// after this call (it overrides SDL_VIDEODRIVER and SDL_AUDIODRIVER), with the window's
/// pixels kept in plain memory.
void useHeadlessDrivers();

class SdlVideo {
  public:
    /// Starts the libraries and opens the window; throws std::runtime_error with SDL's
    /// reason when it cannot.
    explicit SdlVideo(const VideoOptions& options);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool headless() const { return headless_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool headless_ = false;
    bool ttfStarted_ = false;
};

}  // namespace ui
