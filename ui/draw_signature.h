// What a frame would draw, as one number.
//
// It covers everything `SdlRenderer` reads from a tree: which widgets draw, where,
// how transparent, and each kind's own look (texts and their style, pictures and
// tints, field texts and focus, slider values, toggles, clipping). Two frames with
// the same signature draw the same pixels, so the app draws only when it changes and
// an idle screen costs next to nothing. Keep it in step with the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/ui_canvas.h"

namespace ui {

/// The signature of the canvases, bottom to top, drawn into an output of `output` pixels.
std::uint64_t DrawSignature(const std::vector<UiCanvas*>& bottomToTop, Vec2 output);

}  // namespace ui
