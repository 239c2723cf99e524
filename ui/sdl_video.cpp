#include "ui/sdl_video.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace ui {

void useHeadlessDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The software renderer draws into the window's memory surface; without this SDL
    // would copy that surface through an OpenGL texture, starting a GL software rasteriser
    // for nothing.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
}

SdlVideo::SdlVideo(const VideoOptions& options) : headless_(options.headless) {
    if (headless_)
        useHeadlessDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    ttfStarted_ = true;
    IMG_Init(IMG_INIT_PNG);  // SVG needs no start-up; PNG support is linked in either way

    const Uint32 windowFlags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, windowFlags);
    if (window_ != nullptr) {
        // Offscreen windows only have the software renderer; a real one tries the GPU first.
        if (!headless_)
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        const std::string reason = SDL_GetError();
        if (window_ != nullptr)
            SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("SDL window: " + reason);
    }
}

SdlVideo::~SdlVideo() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    if (ttfStarted_)
        TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace ui
