/*
 * Shared builders for lobby widgets: each adds a child to the given parent, applies the common
 * style and returns a reference for further changes. Positions are relative to the parent, and the
 * style constants keep fonts and colours alike across screens.
 */
#include "client/lobby/screen_parts.h"

#include "client/lobby/lobby_style.h"

namespace lobby {

ui::Text& AddLabel(ui::Widget& parent, const std::string& name, std::string text, ui::Rect rect,
                   int fontSize, ui::Color color, ui::TextAlign align) {
    auto& label = parent.add<ui::Text>(name, std::move(text));
    label.setRect(rect.x, rect.y, rect.w, rect.h);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(align);
    return label;
}

// Starts with no text; the caller sets it later, and the fitting mode then applies to whatever
// arrives.
ui::Text& AddFittedLabel(ui::Widget& parent, const std::string& name, ui::Rect rect, int fontSize,
                         ui::Color color, ui::TextAlign align) {
    ui::Text& label = AddLabel(parent, name, "", rect, fontSize, color, align);
    label.setOverflow(ui::TextOverflow::FitWidth);
    return label;
}

ui::Button& AddButton(ui::Widget& parent, const std::string& name, std::string caption,
                      ui::Rect rect) {
    auto& button = parent.add<ui::Button>(name, "ui/button");
    button.setRect(rect.x, rect.y, rect.w, rect.h);
    // Scaled around its centre, so the press effect swells it in place.
    button.setPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position has to name the centre: a rect at (100, 50) sized
    // 240 by 50 gives (220, 75). Leaving the corner here would shift the button by half its size.
    button.setPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
    auto& text = button.add<ui::Text>("Caption", std::move(caption));
    text.setFillParent(true);
    text.setFontSize(style::kButtonSize);
    text.setColor(style::kInk);
    text.setAlignment(ui::TextAlign::Center);
    return button;
}

ui::InputField& AddField(ui::Widget& parent, const std::string& name, std::string placeholder,
                         ui::Rect rect) {
    auto& field = parent.add<ui::InputField>(name);
    field.setRect(rect.x, rect.y, rect.w, rect.h);
    field.setPlaceholder(std::move(placeholder));
    field.setFontSize(style::kBodySize);
    return field;
}

ui::Image& AddCover(ui::Widget& parent, const std::string& name) {
    auto& cover = parent.add<ui::Image>(name);
    cover.setFillParent(true);
    cover.setTint(style::kCover);
    // Without this, presses would reach the widgets beneath the cover.
    cover.setBlocksPointer(true);
    return cover;
}

ui::Image& AddTourPointer(ui::Widget& parent, const std::string& name, ui::Rect rect,
                          float degrees) {
    auto& pointer = parent.add<ui::Image>(name, "ui/wheel_pointer");
    pointer.setRect(rect.x, rect.y, rect.w, rect.h);
    pointer.setRotation(degrees);
    // The pointer lies over the widget it points out, so a press must pass through to that widget.
    pointer.setBlocksPointer(false);
    pointer.setVisible(false);
    return pointer;
}

ui::Image& AddCentredPanel(ui::Widget& parent, const std::string& name, ui::Vec2 size) {
    auto& panel = parent.add<ui::Image>(name, "ui/panel");
    // Anchor and pivot are both the middle, so the panel stays centred whatever its size.
    panel.setAnchor({0.5f, 0.5f});
    panel.setPivot({0.5f, 0.5f});
    panel.setSize(size);
    panel.setBlocksPointer(true);
    return panel;
}

}  // namespace lobby
