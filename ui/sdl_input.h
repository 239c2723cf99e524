// Turning SDL events into the canvas's input events.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/input_event.h"

namespace ui {

class SdlInput {
  public:
    /// Reads the system clipboard as UTF-8 ("" when empty or unavailable).
    using ClipboardReader = std::function<std::string()>;
    /// SDL's clipboard unless told otherwise.
    explicit SdlInput(ClipboardReader readClipboard = {});

    /// The input event for an SDL event, or nullopt for events the widgets do not use.
    /// Pointer positions are in canvas pixels: SDL converts mouse events to the
    /// renderer's logical size; the wheel is placed where the pointer was last seen.
    /// Paste (Ctrl+V, Shift+Insert) arrives as typed text: the clipboard's contents.
    std::optional<InputEvent> translate(const SDL_Event& event);

  private:
    Vec2 pointer_;
    ClipboardReader readClipboard_;
};

}  // namespace ui
