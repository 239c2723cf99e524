// The frame loop of a program that draws: paces the frames, hands window input on,
// draws the canvases only when they changed, and saves a screenshot when asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/input_event.h"
#include "ui/screen_script.h"
#include "ui/sdl_renderer.h"
#include "ui/ui_canvas.h"

namespace ui {

struct ScreenLoopSettings {
    std::string screenshot;    // empty: none
    double afterSeconds = -1;  // frame-clock time of the screenshot
    /// Steps to run as their time comes; the loop ends after the last one.
    std::vector<ScriptStep> script;
    /// The canvases on screen, bottom first.
    std::function<std::vector<UiCanvas*>()> screens;
    /// Hands one window event to the canvases.
    std::function<void(const InputEvent&, const std::vector<UiCanvas*>&)> route;
};

/// Runs the engine until the window closes, the screenshot is saved or the script has
/// run its last step; the exit status (1 when a screenshot could not be saved).
int RunScreenLoop(engine::Engine& engine, SdlRenderer& renderer,
                  const ScreenLoopSettings& settings);

}  // namespace ui
