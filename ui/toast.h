// Toast: the short message strip shown over every screen.
//
// `show(text)` shows the strip with the text, sets its animator trigger "show", waits
// two seconds, sets "hide", after 0.2 s "idle", and 0.2 s later hides the strip: one
// toast holds the strip for 2.4 s. A toast asked for while one shows is dropped, not
// queued. Time comes from the frames (`Widget::tick`), so tests step through it.
//
// Children (by name): "Box" (Animator, shown while a toast runs) holding "Strip"
// (Image) and "Text" (Text).
#pragma once

#include <functional>
#include <string>

#include "ui/animator.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace ui {

class Toast : public Widget {
  public:
    static constexpr double kShowSeconds = 2.0;
    static constexpr double kHideSeconds = 0.2;
    static constexpr double kIdleSeconds = 0.2;

    explicit Toast(std::string name);

    /// Starts a toast; false (and nothing changes) while another one shows.
    bool show(std::string text);
    /// Ends the running toast at once (screens clearing themselves call it).
    void hide();
    bool showing() const { return box_->active(); }
    /// Runs once per shown toast, when it starts (the strip's sound goes here).
    void setOnShow(std::function<void()> handler) { onShow_ = std::move(handler); }

    Animator& box() { return *box_; }
    Text& text() { return *text_; }

    void update(double dt) override;

  private:
    Animator* box_;
    Image* strip_;
    Text* text_;
    std::function<void()> onShow_;
    double elapsed_ = 0;
    int stage_ = 0;  // 0 showing, 1 after "hide", 2 after "idle"
    bool countFromNextFrame_ = false;
};

}  // namespace ui
