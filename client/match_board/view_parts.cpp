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

}  // namespace match_board
