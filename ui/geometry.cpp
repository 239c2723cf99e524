/*
 * Computes the overlap of two rectangles from their inner edges.
 */
#include "ui/geometry.h"

#include <algorithm>

namespace ui {

Rect Rect::intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + w, other.x + other.w);
    const float bottom = std::min(y + h, other.y + other.h);
    // Spans 0 to 10 and 15 to 25 give 10 - 15 = -5, clamped to 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace ui
