// The canvases on screen, bottom to top, and the routing of input to them.
//
// The bottom one is the active scene's own canvas; over it come the connection
// screens: a second connection's (in the active scene), then the registered
// connection's (kept across scenes), so its toast and overlays are always on top.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "ui/input_event.h"
#include "ui/ui_canvas.h"

namespace lobby {

/// The canvases to draw this frame, bottom first; missing ones are left out.
std::vector<ui::UiCanvas*> ScreensBottomToTop(engine::Engine& engine);

/// Hands window input to the canvases. A press goes to the topmost canvas with a
/// widget under the point that takes presses (a shown overlay takes them all), and
/// the moves and the release that follow go to that same canvas; keys, typing and
/// the wheel go to the scene's canvas.
class InputRouter {
  public:
    void route(const ui::InputEvent& event, const std::vector<ui::UiCanvas*>& bottomToTop);

  private:
    ui::UiCanvas* pressOwner_ = nullptr;
};

}  // namespace lobby
