/*
 * Turns pointer positions into a value inside a range: a press or drag goes through moveTo() to
 * setValue(), which clamps, drops unchanged values and tells the listener.
 */
#include "ui/slider.h"

#include <algorithm>

namespace ui {

void Slider::setValue(float value, bool notify) {
    const float clamped = std::clamp(value, min_, max_);
    if (clamped == value_)
        return;
    value_ = clamped;
    if (notify && onChanged_) {
        // The handler is copied first, so a callback that replaces the listener does not destroy
        // the function object while it runs.
        auto handler = onChanged_;
        handler(value_);
    }
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    setValue(value_);  // clamps into the new range, telling the listener if it moved
}

float Slider::normalized() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::pointerDown(Vec2 point) {
    Widget::pointerDown(point);
    moveTo(point);
}

void Slider::pointerDrag(Vec2 point) {
    moveTo(point);
}

void Slider::moveTo(Vec2 point) {
    if (!interactable_)
        return;
    const Rect r = screenRect();
    if (r.w <= 0)
        return;
    const float t = std::clamp((point.x - r.x) / r.w, 0.0f, 1.0f);
    setValue(min_ + t * (max_ - min_));
}

}  // namespace ui
