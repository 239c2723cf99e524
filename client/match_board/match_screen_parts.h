// The match screen's parts around its controller, added to "Scenes/1-Game" by the
// scene's builder after the scene canvas and the match controller: the table view and
// pop-up lists, the decision board, the chat box, the narrator and the tour's match
// part. What the controller owns (which pop-up shows, the sample states, the turn menu)
// comes in through the hooks.
#pragma once

#include <functional>
#include <string>

#include "client/connection/connection.h"
#include "client/match_board/narrator_voice.h"
#include "engine/scene.h"
#include "ui/ui_canvas.h"

namespace match_board {

struct MatchScreenSettings {
    std::string assetRoot;              // where the narrator's manifest lies
    NarratorVoice* narrator = nullptr;  // nothing is spoken without one
    /// Plays one effect clip at a volume, beside the narrator.
    std::function<void(const std::string& clip, float volume)> playEffect;
    /// Whether the match pop-up of that type (7, 9, 11, 12) shows.
    std::function<bool(int popupType)> popupShown;
    /// The tour's practice steps: clean the pop-ups, open the turn menu, stage a state.
    std::function<void()> cleanPopUps;
    std::function<void()> showTurnMenu;
    std::function<void(int code, const std::string& state)> stage;
};

/// Adds the parts to `scene`, their widgets under `canvas`'s root. Fills the match's
/// catalogue of the connection (chat lines, face models, challenge cards) first.
void AddMatchScreenParts(engine::Scene& scene, ui::UiCanvas& canvas, client::Connection& connection,
                         const MatchScreenSettings& settings);

}  // namespace match_board
