/*
 * Opens and closes by switching the widget's active flag, then runs the matching callback, only
 * when the state really changes.
 */
#include "ui/pop_up.h"

namespace ui {

PopUp::PopUp(std::string name) : Widget(std::move(name)) {
    setActive(false);
}

void PopUp::open() {
    if (active())
        return;
    setActive(true);
    if (onOpen_) {
        auto handler = onOpen_;
        handler();
    }
}

void PopUp::close() {
    if (!active())
        return;
    setActive(false);
    if (onClose_) {
        auto handler = onClose_;
        handler();
    }
}

}  // namespace ui
