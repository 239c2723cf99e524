/*
 * Drives a message strip through timed stages on one clock. show() resets the clock and stage, and
 * update() advances them from frame times until hide() deactivates the box, whose active flag is
 * what showing() reads.
 */
#include "ui/toast.h"

namespace ui {

Toast::Toast(std::string name) : Widget(std::move(name)) {
    box_ = &add<Animator>("Box");
    box_->setFillParent(true);
    box_->setActive(false);
    strip_ = &box_->add<Image>("Strip", "ui/toast");
    strip_->setFillParent(true);
    text_ = &box_->add<Text>("Text");
    text_->setFillParent(true, 8);
    text_->setAlignment(TextAlign::Center);
    text_->setColor({255, 255, 255, 255});
}

bool Toast::show(std::string text) {
    if (showing())
        return false;
    box_->setActive(true);
    box_->setTrigger("show");
    text_->setText(std::move(text));
    elapsed_ = 0;
    stage_ = 0;
    // The frame that shows the toast is its time zero, whether or not the strip has
    // been ticked yet in that frame.
    countFromNextFrame_ = true;
    // Called last, when the toast's state is complete, so the handler may itself call hide().
    if (onShow_) {
        auto handler = onShow_;
        handler();
    }
    return true;
}

void Toast::hide() {
    box_->setActive(false);
    elapsed_ = 0;
    stage_ = 0;
}

void Toast::update(double dt) {
    if (!showing())
        return;
    if (countFromNextFrame_) {
        countFromNextFrame_ = false;
        return;
    }
    // The checks below follow one another rather than exclude each other, so one long frame, say
    // dt = 3, sets both triggers and hides the strip.
    elapsed_ += dt;
    if (stage_ == 0 && elapsed_ >= kShowSeconds) {
        box_->setTrigger("hide");
        stage_ = 1;
    }
    if (stage_ == 1 && elapsed_ >= kShowSeconds + kHideSeconds) {
        box_->setTrigger("idle");
        stage_ = 2;
    }
    if (stage_ == 2 && elapsed_ >= kShowSeconds + kHideSeconds + kIdleSeconds)
        hide();
}

}  // namespace ui
