// PopUp: a panel that opens over the screen and closes again.
//
// A closed pop-up is an inactive widget. An open one takes every press on its rectangle,
// so nothing under it can be clicked through it.
#pragma once

#include <functional>

#include "ui/widget.h"

namespace ui {

class PopUp : public Widget {
  public:
    /// Starts closed.
    explicit PopUp(std::string name);

    /// Opens (activates) the pop-up; the open callback runs if it was closed.
    void open();
    /// Closes (deactivates) it; the close callback runs if it was open.
    void close();
    bool isOpen() const { return active(); }
    void setOnOpen(std::function<void()> handler) { onOpen_ = std::move(handler); }
    void setOnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

    bool takesPointer() const override { return true; }

  private:
    std::function<void()> onOpen_;
    std::function<void()> onClose_;
};

}  // namespace ui
