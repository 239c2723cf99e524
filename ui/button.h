// Button: a picture that runs a callback when clicked.
#pragma once

#include <functional>

#include "ui/image.h"

namespace ui {

class Button : public Image {
  public:
    using Image::Image;

    /// The action of a click (one per button; compose several steps in it).
    void setOnClick(std::function<void()> action) { onClick_ = std::move(action); }
    /// A button that is not interactable still takes the press (nothing under it gets
    /// it) but does nothing, and draws dimmed.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    bool takesPointer() const override { return true; }
    /// Runs the action when interactable; the pointer route and tests call it.
    void click() override;

  private:
    std::function<void()> onClick_;
    bool interactable_ = true;
};

}  // namespace ui
