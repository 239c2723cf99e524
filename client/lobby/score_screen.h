// The widgets of the score scene ("1-ScortList"), built under the user box: the
// scene frame, four tab buttons, the four tables in one place (one shown at a time),
// the paging marker at the tables' lower edge and the loading mark below them.
#pragma once

#include <array>

#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/paged_list.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

namespace lobby {

struct ScoreWidgets {
    SceneFrame frame;
    /// In kind order: all-time cups, month, week, experience.
    std::array<ui::Button*, 4> tabs{};
    std::array<ui::ScrollList*, 4> tables{};
    ui::Widget* needMore = nullptr;
    LoadingData* loadingData = nullptr;
};

ScoreWidgets BuildScoreScreen(ui::Widget& root);

}  // namespace lobby
