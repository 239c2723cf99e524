// Hold buttons of the match screen: while held, a panel slides to its "held" height;
// on the first frame after the release it slides back. `Guid` holds the rules summary
// in view (height 0 while held, 4000 after); `MyButton` slides the pop-up box away to
// show the table (2000 while held, 0 after). Each slide takes 0.2 s, linear.
#pragma once

#include <string>
#include <vector>

#include "ui/button.h"

namespace match_board {

class HoldButton : public ui::Button {
  public:
    /// Slides `panel` (its local vertical position) to `heldY` while held, `releasedY` after.
    HoldButton(std::string name, std::string picture, ui::Widget& panel, float heldY,
               float releasedY);
    /// The same for several panels that move as one (the pop-up box's layers).
    HoldButton(std::string name, std::string picture, std::vector<ui::Widget*> panels, float heldY,
               float releasedY);

    void pointerDown(ui::Vec2 point) override;
    void pointerUp(ui::Vec2 point) override;
    void update(double dt) override;

    bool held() const { return held_; }
    static constexpr double kSlideSeconds = 0.2;

  private:
    void slideTo(float y);
    std::vector<ui::Widget*> panels_;
    float heldY_;
    float releasedY_;
    bool held_ = false;
    bool releasedNow_ = false;
    float heading_ = 0;  // where the last slide goes
    bool headingSet_ = false;
};

}  // namespace match_board
