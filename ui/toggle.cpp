/*
 * Flips a flag on click; the handler is copied so it may replace itself.
 */
#include "ui/toggle.h"

namespace ui {

void Toggle::setOn(bool on, bool notify) {
    if (on == on_)
        return;
    on_ = on;
    if (notify && onChanged_) {
        auto handler = onChanged_;
        handler(on_);
    }
}

void Toggle::click() {
    if (interactable_)
        setOn(!on_);
}

}  // namespace ui
