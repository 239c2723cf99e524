/*
 * Registers a builder that sets up the match scene when it is loaded: canvas, controller, screen
 * parts, then the tour's layers. The hooks in `parts` find the `GameManager` at call time and do
 * nothing without one.
 */
#include "client/match_scene/match_scene.h"

#include "client/connection/connection.h"
#include "client/match/game_manager.h"
#include "client/match/match_screen.h"
#include "client/match_board/match_hold_buttons.h"
#include "client/match_board/tour_box.h"
#include "engine/scene.h"
#include "ui/ui_canvas.h"

namespace match_scene {

void RegisterMatchScene(engine::Engine& engine, const MatchSceneSettings& settings) {
    // `settings` is captured by copy, since the builder runs after this function has returned.
    engine.registerScene(client::kGameSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        match::BuildTableBackground(canvas.root());
        scene.add<match::GameManager>();
        match_board::MatchScreenSettings parts = settings.parts;
        parts.popupShown = [](int type) {
            const match::GameManager* game = match::GameManager::Instance();
            // A negative type has to be refused before the cast, which would turn it into a huge
            // index.
            if (game == nullptr || type < 0)
                return false;
            const auto index = static_cast<std::size_t>(type);
            // The player list is kept in `general`, so it is answered before the bound check for
            // `types`.
            if (type == static_cast<int>(match::GeneralPopup::playerList))
                return game->popups().general[index];
            return index < match::kPopupTypes && game->popups().types[index];
        };
        parts.cleanPopUps = [] {
            if (match::GameManager* game = match::GameManager::Instance())
                game->CleanPopUp();
        };
        parts.showTurnMenu = [] {
            if (match::GameManager* game = match::GameManager::Instance())
                game->ShowTurnMenu();
        };
        parts.stage = [](int code, const std::string& state) {
            if (match::GameManager* game = match::GameManager::Instance())
                game->StageSampleState(code, state);
        };
        if (client::Connection* connection = client::Connection::Instance())
            match_board::AddMatchScreenParts(scene, canvas, *connection, parts);
        scene.add<match::MatchScreen>(canvas.root());
        match_board::AddMatchHoldButtons(canvas.root());
        // Comes after the parts it has to cover, because its strips are added to the root on
        // construction. The tip box takes it by reference and so follows.
        auto& spotlight = scene.add<match_board::TourSpotlight>(canvas.root());
        scene.add<match_board::TourBox>(canvas.root(), spotlight);
    });
}

}  // namespace match_scene
