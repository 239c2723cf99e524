// The match scene "Scenes/1-Game": the canvas, the table's background, the match
// controller, the board's parts (seats, board, lists, chat, narrator, tour) and the
// controller's pop-ups above them, then the tour's tip box (shown during the practice).
#pragma once

#include "client/match_board/match_screen_parts.h"
#include "engine/engine.h"
#include "ui/geometry.h"

namespace match_scene {

struct MatchSceneSettings {
    ui::Vec2 canvasSize{1280, 720};
    match_board::MatchScreenSettings parts;  // its pop-up and tour hooks are set here
};

void RegisterMatchScene(engine::Engine& engine, const MatchSceneSettings& settings);

}  // namespace match_scene
