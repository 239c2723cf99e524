/*
 * Keeps a string with its cached line layout and maps an alignment to a physical side. Changing
 * the text or base direction only marks the layout stale; lines() rebuilds it on the next read.
 */
#include "ui/text.h"

namespace ui {

void Text::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    laidOut_ = false;
}

void Text::setBaseDirection(BaseDirection base) {
    if (base == base_)
        return;
    base_ = base;
    laidOut_ = false;
}

const std::vector<LineLayout>& Text::lines() const {
    if (!laidOut_) {
        lines_ = layoutText(text_, base_);
        laidOut_ = true;
    }
    return lines_;
}

// Start and End follow the line's resolved paragraph direction, so under BaseDirection::Auto two
// lines of one text can sit on opposite sides.
HorizontalSide sideFor(TextAlign alignment, const LineLayout& line) {
    const bool rtl = line.paragraph == TextDirection::RightToLeft;
    switch (alignment) {
        case TextAlign::Start:
            return rtl ? HorizontalSide::Right : HorizontalSide::Left;
        case TextAlign::End:
            return rtl ? HorizontalSide::Left : HorizontalSide::Right;
        case TextAlign::Left:
            return HorizontalSide::Left;
        case TextAlign::Center:
            return HorizontalSide::Center;
        case TextAlign::Right:
            return HorizontalSide::Right;
    }
    return HorizontalSide::Left;
}

}  // namespace ui
