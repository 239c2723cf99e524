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
#include <string_view>
#include <vector>

#include "ui/ui_canvas.h"

namespace lobby_testing {

/// A name as long as the name rule allows (20 units), of the form a new account gets.
inline constexpr const char* kLongestName = "بازیکن_9999999999999";

/// Every fault found, one line each: "A over B" or "COVER does not hide what it covers".
std::vector<std::string> LayoutFaults(const std::vector<ui::UiCanvas*>& bottomToTop);

/// Every shown text holding `needle` (a player's name of the longest kind) that is not
/// set to fit its width, one path each: drawn at its size, such a text runs past its
/// rectangle over what lies beside it, which a check of rectangles cannot see.
std::vector<std::string> UnfittedTextsHolding(const std::vector<ui::UiCanvas*>& bottomToTop,
                                              std::string_view needle);

}  // namespace lobby_testing
