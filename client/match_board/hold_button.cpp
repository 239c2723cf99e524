#include "client/match_board/hold_button.h"

namespace match_board {

HoldButton::HoldButton(std::string name, std::string picture, ui::Widget& panel, float heldY,
                       float releasedY)
    : HoldButton(std::move(name), std::move(picture), std::vector<ui::Widget*>{&panel}, heldY,
                 releasedY) {}

HoldButton::HoldButton(std::string name, std::string picture, std::vector<ui::Widget*> panels,
                       float heldY, float releasedY)
    : ui::Button(std::move(name), std::move(picture)),
      panels_(std::move(panels)),
      heldY_(heldY),
      releasedY_(releasedY) {}

void HoldButton::pointerDown(ui::Vec2 point) {
    ui::Button::pointerDown(point);
    held_ = true;
}

void HoldButton::pointerUp(ui::Vec2 point) {
    ui::Button::pointerUp(point);
    if (held_)
        releasedNow_ = true;
    held_ = false;
}

void HoldButton::slideTo(float y) {
    heading_ = y;
    headingSet_ = true;
    for (ui::Widget* panel : panels_) {
        // A panel out of sight moves at once: its tween would wait until it shows.
        if (!panel->shownInTree())
            panel->setPosition({panel->position().x, y});
        else
            panel->tweenPosition({panel->position().x, y}, kSlideSeconds).setEase(ui::Ease::Linear);
    }
}

void HoldButton::update(double dt) {
    (void)dt;
    if (held_) {
        // Every frame while held, unless the panel is already on its way there.
        if (!headingSet_ || heading_ != heldY_)
            slideTo(heldY_);
    } else if (releasedNow_) {
        releasedNow_ = false;
        slideTo(releasedY_);
    }
}

}  // namespace match_board
