// MessageBox: a pop-up that shows one message and a close button.
//
// Children (by name): "Background" (Image, the panel picture), "Text" (Text) and
// "Close" (Button, closes the box).
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/pop_up.h"
#include "ui/text.h"

namespace ui {

class MessageBox : public PopUp {
  public:
    explicit MessageBox(std::string name);

    /// Sets the message and opens the box.
    void show(std::string message);
    /// Closes the box and empties its message.
    void hide();
    const std::string& message() const { return text_->text(); }

    Image& background() { return *background_; }
    Text& text() { return *text_; }
    Button& closeButton() { return *close_; }

  private:
    Image* background_;
    Text* text_;
    Button* close_;
};

}  // namespace ui
