// SdlClipScope: narrows what a renderer may draw on for one scope, then puts back the
// clip rectangle that was set before (or none).
#pragma once

#include <SDL.h>

namespace ui {

class SdlClipScope {
  public:
    /// Draws are cut to `rect` (in the renderer's logical pixels) and, when a clip was
    /// set already, to that one too: nothing shows outside either.
    SdlClipScope(SDL_Renderer* renderer, SDL_Rect rect) : renderer_(renderer) {
        wasClipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer_, &before_);
        SDL_Rect cut = rect;
        if (wasClipped_ && !SDL_IntersectRect(&rect, &before_, &cut))
            cut = {rect.x, rect.y, 0, 0};
        // An empty rectangle would turn clipping off: keep one that shows nothing.
        if (cut.w <= 0 || cut.h <= 0)
            cut = {-1, -1, 1, 1};
        SDL_RenderSetClipRect(renderer_, &cut);
    }
    ~SdlClipScope() { SDL_RenderSetClipRect(renderer_, wasClipped_ ? &before_ : nullptr); }
    SdlClipScope(const SdlClipScope&) = delete;
    SdlClipScope& operator=(const SdlClipScope&) = delete;

  private:
    SDL_Renderer* renderer_;
    SDL_Rect before_{};
    bool wasClipped_ = false;
};

}  // namespace ui
