// Slider: a value between a minimum and a maximum, set by code or by dragging.
#pragma once

#include <functional>

#include "ui/widget.h"

namespace ui {

class Slider : public Widget {
  public:
    using Widget::Widget;

    float value() const { return value_; }
    /// Sets the value, clamped to the range; the change callback runs when it changes.
    void setValue(float value, bool notify = true);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the range (a maximum below the minimum is raised to it) and clamps the value.
    void setRange(float minValue, float maxValue);
    /// The value's place in the range, 0 to 1 (0 for an empty range).
    float normalized() const;
    void setOnValueChanged(std::function<void(float)> handler) { onChanged_ = std::move(handler); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    bool takesPointer() const override { return true; }
    /// Pressing or dragging moves the value to the pointer's place along the width.
    void pointerDown(Vec2 point) override;
    void pointerDrag(Vec2 point) override;

  private:
    void moveTo(Vec2 point);

    std::function<void(float)> onChanged_;
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool interactable_ = true;
};

}  // namespace ui
