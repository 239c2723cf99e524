/*
 * Builds the tour's hooks from the client's managers and puts the tour into the persistent scene.
 * The hooks look a manager up when they are called, not here, because home, room choice and match
 * come and go while the tour lives on.
 */
#include "client/match_scene/guided_tour.h"

#include "client/connection/connection.h"
#include "client/lobby/home_manager.h"
#include "client/lobby/main_manager.h"
#include "client/match/game_manager.h"
#include "client/match_board/tour_box.h"

namespace match_scene {

match_board::Tutorial& AddGuidedTour(engine::Engine& engine, platform::KeyValueStore& store,
                                     lobby::LobbySettings& lobby) {
    match_board::Tutorial::Hooks hooks;
    hooks.homeLoaded = [] { return lobby::HomeManager::Instance() != nullptr; };
    hooks.roomChoiceLoaded = [] { return lobby::MainManager::Instance() != nullptr; };
    hooks.matchFound = [] { return match::GameManager::Instance() != nullptr; };
    hooks.loadScene = [&engine](const std::string& scene) { engine.loadScene(scene); };
    hooks.playGameFake = [](const std::string& state) {
        if (match::GameManager* game = match::GameManager::Instance())
            game->PlayGameFake(state);
    };
    // Without a connection the id is an empty string, and the sample states are built with that.
    hooks.localId = [] {
        const client::Connection* connection = client::Connection::Instance();
        return connection != nullptr ? connection->id : std::string();
    };
    auto& tour = engine.persistentScene().add<match_board::Tutorial>(store, std::move(hooks));
    // Holds a reference to the tour, so it may only be called while the persistent scene keeps the
    // tour alive.
    lobby.home.startGuide = [&tour] { tour.TourButton(); };
    lobby.addTourBox = [](engine::Scene& scene, ui::UiCanvas& canvas) {
        scene.add<match_board::TourBox>(canvas.root());
    };
    return tour;
}

}  // namespace match_scene
