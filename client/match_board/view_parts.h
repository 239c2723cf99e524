// Small builders shared by the match board's views.
#pragma once

#include <string>

#include "ui/geometry.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace match_board {

/// A centred cream text of `size` pixels at `rect` in `parent`.
ui::Text& AddViewText(ui::Widget& parent, const std::string& name, ui::Rect rect, int size);

/// Sets `text` in `label` at `preferred` pixels, drawn smaller where a line is wider than
/// the label (`ui::TextOverflow::FitWidth`).
void SetFittedText(ui::Text& label, const std::string& text, int preferred);

}  // namespace match_board
