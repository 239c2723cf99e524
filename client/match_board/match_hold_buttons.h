// The match screen's two hold buttons, placed over everything but the tour's parts:
// `Guid` ("rahanam" of the tour) holds the rules summary in view, `MyButton` ("hidden")
// slides the pop-up box (the controller's pop-ups and the decision board) away so the
// table shows. Added by the scene's builder after the controller's pop-ups.
#pragma once

#include "ui/widget.h"

namespace match_board {

/// Builds the rules summary (out of view) and both buttons under `root`, the match
/// canvas's root, which holds the pop-up layers "MatchPopUps" and "popUp12"; a layer
/// that is missing is simply not moved.
void AddMatchHoldButtons(ui::Widget& root);

}  // namespace match_board
