// TourBox: the tour's tip box on a scene's canvas: the dark backdrop, the tip and the
// next button, drawn from the running tour's `TourView` every frame. A scene that the
// tour speaks in adds one; without a tour it stays hidden.
#pragma once

#include "engine/component.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace match_board {

class TourBox : public engine::Component {
  public:
    /// A lobby screen shows every step's tip; the match screen only the practice
    /// match's, so a real match never carries a tip.
    enum class Place { lobby, match };

    /// Builds the (hidden) backdrop and tip box as the last children of `parent`.
    explicit TourBox(ui::Widget& parent, Place place = Place::lobby);
    void update() override;

    ui::Widget& box() { return *box_; }
    ui::Text& tip() { return *tip_; }

  private:
    Place place_;
    ui::Image* backdrop_;
    ui::Image* box_;
    ui::Text* tip_;
    ui::Button* next_;
};

}  // namespace match_board
