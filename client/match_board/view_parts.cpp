#include "client/match_board/view_parts.h"

#include "client/lobby/lobby_style.h"

namespace match_board {

ui::Text& AddViewText(ui::Widget& parent, const std::string& name, ui::Rect rect, int size) {
    auto& text = parent.add<ui::Text>(name);
    text.setRect(rect.x, rect.y, rect.w, rect.h);
    text.setFontSize(size);
    text.setColor(lobby::style::kCream);
    text.setAlignment(ui::TextAlign::Center);
    return text;
}

void SetFittedText(ui::Text& label, const std::string& text, int preferred) {
    // The renderer measures the shaped line and draws it smaller only when it is wider
    // than the label, so a short name keeps its size and a long one stays inside.
    label.setFontSize(preferred);
    label.setOverflow(ui::TextOverflow::FitWidth);
    label.setText(text);
}

}  // namespace match_board
