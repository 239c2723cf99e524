// Fitting a line to its box's width: the size it is drawn at.
#include <algorithm>
#include <cmath>

#include "ui/sdl_text.h"

namespace ui {

int TextPainter::fitSize(const LineLayout& line, int size, float width) {
    const float natural = placeCached(line, size).width;
    const int floor =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(size) * kFitFloor)));
    if (natural <= width || floor >= size)
        return size;
    // Widths grow about in proportion to the size; hinting makes them stray a little
    // either way, so the guess is walked down until the line fits, then up while the
    // next size still fits.
    int fitted =
        std::clamp(static_cast<int>(static_cast<float>(size) * width / natural), floor, size - 1);
    while (fitted > floor && placeCached(line, fitted).width > width)
        --fitted;
    while (fitted + 1 < size && placeCached(line, fitted + 1).width <= width)
        ++fitted;
    return fitted;
}

}  // namespace ui
