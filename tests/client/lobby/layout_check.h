// A layout check over the widget trees on screen: nothing drawn over anything else.
//
// The canvases are walked bottom to top in drawing order. What draws (pictures,
// non-empty texts, inputs, sliders) and is shown with some opacity counts; the last
// element that fills the whole screen is the floor, and whatever was drawn before it
// is hidden, so that element must be fully opaque. Above the floor, two elements may
// share pixels only when one lies inside the other in the tree (a caption on its
// button, a field on its panel).
#pragma once

#include <string>
#include <vector>

#include "ui/ui_canvas.h"

namespace lobby_testing {

/// Every fault found, one line each: "A over B" or "COVER does not hide what it covers".
std::vector<std::string> LayoutFaults(const std::vector<ui::UiCanvas*>& bottomToTop);

}  // namespace lobby_testing
