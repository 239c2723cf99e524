// Toggle: an on/off box that flips when clicked.
#pragma once

#include <functional>

#include "ui/widget.h"

namespace ui {

class Toggle : public Widget {
  public:
    using Widget::Widget;

    bool isOn() const { return on_; }
    /// Sets the state; the change callback runs only when the state changes and `notify`.
    void setOn(bool on, bool notify = true);
    void setOnValueChanged(std::function<void(bool)> handler) { onChanged_ = std::move(handler); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    bool takesPointer() const override { return true; }
    /// Flips the state when interactable.
    void click() override;

  private:
    std::function<void(bool)> onChanged_;
    bool on_ = false;
    bool interactable_ = true;
};

}  // namespace ui
