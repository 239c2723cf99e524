#include "client/match_board/view_parts.h"

#include <algorithm>

#include "client/lobby/lobby_style.h"
#include "ui/utf8.h"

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
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        longest =
            std::max(longest, ui::utf8Length(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    int size = preferred;
    if (longest > 0) {
        const float fits = label.size().x / (0.52f * static_cast<float>(longest));
        size = std::clamp(static_cast<int>(fits), 9, preferred);
    }
    label.setFontSize(size);
    label.setText(text);
}

}  // namespace match_board
