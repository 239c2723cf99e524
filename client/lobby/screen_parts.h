// Small builders of the lobby screens' recurring parts.
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

/// A text at (x, y, w, h) in its parent, right-to-left and centred unless told otherwise.
ui::Text& AddLabel(ui::Widget& parent, const std::string& name, std::string text, ui::Rect rect,
                   int fontSize, ui::Color color, ui::TextAlign align = ui::TextAlign::Center);

/// A label for a text of unbounded length (a player's name, a number from the server):
/// drawn smaller when it is too wide, and cut, so it never runs over what lies beside it.
ui::Text& AddFittedLabel(ui::Widget& parent, const std::string& name, ui::Rect rect, int fontSize,
                         ui::Color color, ui::TextAlign align = ui::TextAlign::Center);

/// A gold button with a centred caption (the child "Caption").
ui::Button& AddButton(ui::Widget& parent, const std::string& name, std::string caption,
                      ui::Rect rect);

/// A one-line input field with a placeholder.
ui::InputField& AddField(ui::Widget& parent, const std::string& name, std::string placeholder,
                         ui::Rect rect);

/// An opaque full-screen cover that hides what is under it and takes every press, so
/// nothing under it reacts.
ui::Image& AddCover(ui::Widget& parent, const std::string& name);

/// The guided tour's pointer (hidden until the tour shows it): a marker at `rect`
/// turned `degrees` clockwise from pointing down. It takes no press.
ui::Image& AddTourPointer(ui::Widget& parent, const std::string& name, ui::Rect rect,
                          float degrees);

/// A panel picture of `size` centred in `parent`.
ui::Image& AddCentredPanel(ui::Widget& parent, const std::string& name, ui::Vec2 size);

}  // namespace lobby
