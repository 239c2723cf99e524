// Text: one or more lines of UTF-8, laid out right-to-left aware (see text_layout.h).
#pragma once

#include <string>
#include <vector>

#include "ui/text_layout.h"
#include "ui/widget.h"

namespace ui {

/// Horizontal placement of each line inside the widget's rectangle.
enum class TextAlign {
    Start,  ///< the side where the line's paragraph direction begins: right for Persian
    End,    ///< the opposite side
    Left,
    Center,
    Right,
};

/// Vertical placement of the block of lines inside the widget's rectangle.
enum class VerticalAlign { Top, Middle, Bottom };

/// What a line wider than the widget's rectangle does.
enum class TextOverflow {
    Overflow,  ///< drawn whole at its size, past the rectangle: for texts the layout bounds
    /// Drawn at a smaller size so it fits, never below `kFitFloor` of its size; what still
    /// does not fit is cut at the rectangle's sides. For texts of unbounded length (a
    /// player's name, a number from the server).
    FitWidth,
};

/// The smallest share of its size a fitted line is drawn at: smaller would be unreadable.
inline constexpr float kFitFloor = 0.6f;

/// The side a resolved line actually sits on.
enum class HorizontalSide { Left, Center, Right };

/// Where a line with that layout sits under an alignment.
HorizontalSide sideFor(TextAlign alignment, const LineLayout& line);

/// How a block of text is drawn.
struct TextStyle {
    int size = 24;  ///< font size in canvas pixels
    Color color{0, 0, 0, 255};
    TextAlign alignment = TextAlign::Start;
    VerticalAlign vertical = VerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Overflow;
};

class Text : public Widget {
  public:
    explicit Text(std::string name, std::string text = {})
        : Widget(std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// Font size in canvas pixels.
    int fontSize() const { return fontSize_; }
    void setFontSize(int pixels) { fontSize_ = pixels > 0 ? pixels : 1; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment) { alignment_ = alignment; }
    VerticalAlign verticalAlignment() const { return vertical_; }
    void setVerticalAlignment(VerticalAlign vertical) { vertical_ = vertical; }
    TextOverflow overflow() const { return overflow_; }
    void setOverflow(TextOverflow overflow) { overflow_ = overflow; }
    /// How each line's direction is chosen; right to left unless told otherwise.
    BaseDirection baseDirection() const { return base_; }
    void setBaseDirection(BaseDirection base);

    /// The lines of the text ("\n" separates them), laid out; cached until a change.
    const std::vector<LineLayout>& lines() const;
    /// Where a line with that layout sits under the widget's alignment.
    HorizontalSide sideOf(const LineLayout& line) const { return sideFor(alignment_, line); }
    /// Size, colour, alignment and overflow together, as the renderer wants them.
    TextStyle style() const { return {fontSize_, color_, alignment_, vertical_, overflow_}; }

  private:
    std::string text_;
    int fontSize_ = 24;
    Color color_{0, 0, 0, 255};
    TextAlign alignment_ = TextAlign::Start;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    TextOverflow overflow_ = TextOverflow::Overflow;
    BaseDirection base_ = BaseDirection::RightToLeft;
    mutable std::vector<LineLayout> lines_;
    mutable bool laidOut_ = false;
};

}  // namespace ui
