// TourSpotlight: the practice match's dark panel with the element a tip speaks about
// lifted above it, and the tour's pointers on the match screen.
//
// `TutorialInGame` keeps the spotlight as layer places of named objects; an object
// whose canvas is on the "Tutorial" layer is lifted. Here the panel is drawn as four
// dark strips around the lifted elements' joint rectangle, so the lifted part stays
// in sight and takes presses while the rest of the table does not. With nothing
// lifted (or nothing of it on screen) no panel shows, so the pop-up a tip speaks of
// stays in sight.
#pragma once

#include <array>
#include <optional>

#include "engine/component.h"
#include "ui/image.h"

namespace match_board {

class TourSpotlight : public engine::Component {
  public:
    /// Builds the (hidden) panel and pointers as the last children of `root`, the match
    /// canvas's root, where the tour's objects are looked up by their widgets' names.
    explicit TourSpotlight(ui::Widget& root);
    void update() override;

    /// The lifted part of the screen while the panel shows.
    std::optional<ui::Rect> hole() const { return hole_; }

  private:
    std::optional<ui::Rect> liftedRect() const;
    void point(ui::Image& pointer, bool shown, const char* target);

    ui::Widget& root_;
    std::array<ui::Image*, 4> strips_{};  // above, below, left and right of the hole
    ui::Image* arrowMe_;
    ui::Image* arrowUsers_;
    ui::Image* bozorgzadeFinger_;
    std::optional<ui::Rect> hole_;
};

}  // namespace match_board
