/*
 * Builds the panel, text and close button as children of a pop-up, whose open and close calls
 * show() and hide() wrap.
 */
#include "ui/message_box.h"

namespace ui {

MessageBox::MessageBox(std::string name) : PopUp(std::move(name)) {
    background_ = &add<Image>("Background", "ui/panel");
    background_->setFillParent(true);
    text_ = &add<Text>("Text");
    text_->setFillParent(true, 24);
    text_->setAlignment(TextAlign::Center);
    close_ = &add<Button>("Close", "ui/button");
    close_->setAnchor({0.5f, 1});
    close_->setPivot({0.5f, 1});
    close_->setPosition({0, -16});
    close_->setSize({160, 56});
    close_->setOnClick([this] { hide(); });
}

void MessageBox::show(std::string message) {
    text_->setText(std::move(message));
    open();
}

void MessageBox::hide() {
    close();
    // Emptied after close(), so a close callback can still read the message.
    text_->setText({});
}

}  // namespace ui
