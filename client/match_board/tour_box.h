// TourBox: the tour's tip box on a scene's canvas: the dark backdrop, the tip and the
// next button, drawn from the running tour's `TourView` every frame. A scene that the
// tour speaks in adds one; without a tour it stays hidden.
#pragma once

#include <cstddef>
#include <string>

#include "client/match_board/tour_spotlight.h"
#include "engine/component.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace match_board {

class TourBox : public engine::Component {
  public:
    /// Builds the (hidden) backdrop and tip box as the last children of `parent`, for
    /// a lobby screen: every step's tip shows there.
    explicit TourBox(ui::Widget& parent);
    /// The same on the match screen, where only the practice match's tips show (a real
    /// match never carries one) and the box keeps clear of what `spotlight` lifts.
    TourBox(ui::Widget& parent, const TourSpotlight& spotlight);
    void update() override;

    ui::Widget& box() { return *box_; }
    ui::Text& tip() { return *tip_; }

  private:
    void placeBox(ui::Rect rect);
    void showTip();

    const TourSpotlight* spotlight_ = nullptr;
    ui::Image* backdrop_;
    ui::Image* box_;
    ui::Text* tip_;
    ui::Button* next_;
    std::string shownTip_;  // the tip as the tour gave it, before its lines were broken
};

/// `tip` with each of its lines broken at spaces into lines of at most `lineLength`
/// letters (a longer word stays whole on its own line).
std::string WrapTip(const std::string& tip, std::size_t lineLength);

}  // namespace match_board
