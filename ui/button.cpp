#include "ui/button.h"

namespace ui {

void Button::click() {
    if (!interactable_ || !onClick_)
        return;
    // A copy, so the action may replace this button's action (or destroy the button).
    auto action = onClick_;
    action();
}

}  // namespace ui
