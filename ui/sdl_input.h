// Turning SDL events into the canvas's input events.
#pragma once

#include <SDL.h>

#include <optional>

#include "ui/input_event.h"

namespace ui {

class SdlInput {
  public:
    /// The input event for an SDL event, or nullopt for events the widgets do not use.
    /// Pointer positions are in canvas pixels: SDL converts mouse events to the
    /// renderer's logical size; the wheel is placed where the pointer was last seen.
    std::optional<InputEvent> translate(const SDL_Event& event);

  private:
    Vec2 pointer_;
};

}  // namespace ui
