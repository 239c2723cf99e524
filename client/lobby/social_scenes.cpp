/*
 * Registers four scenes with the engine, giving each a builder that makes the canvas, the user box
 * and then the scene's manager. The user box and the manager both take the canvas by reference, so
 * it has to be made first. Nothing is built at registration itself; the engine calls the builder
 * with the scene to fill.
 */
#include "client/lobby/social_scenes.h"

#include "client/connection/scene_managers.h"
#include "client/lobby/friend_manager.h"
#include "client/lobby/profile_manager.h"
#include "client/lobby/score_manager.h"
#include "engine/scene.h"
#include "ui/ui_canvas.h"

namespace lobby {

namespace {

/// The canvas first (so it is the scene's canvas), then the user box, then `Manager`.
template <class Manager, class... Extra>
void registerScene(engine::Engine& engine, const char* name, const SocialSceneSettings& settings,
                   ui::Vec2 canvasSize, Extra... extra) {
    // Everything is captured by value, so the builder doesn't depend on the caller's settings
    // staying alive.
    engine.registerScene(name, [settings, canvasSize, extra...](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(canvasSize);
        scene.add<UserBoxInfoPrefab>(canvas, settings.userBox);
        scene.add<Manager>(canvas, extra...);
    });
}

}  // namespace

void RegisterSocialScenes(engine::Engine& engine, const SocialSceneSettings& settings,
                          ui::Vec2 canvasSize) {
    registerScene<ProfileManager>(engine, client::kProfileSceneName, settings, canvasSize);
    registerScene<ScoreManager>(engine, client::kScoreSceneName, settings, canvasSize);
    registerScene<FriendManager>(engine, client::kFriendSceneName, settings, canvasSize);
    registerScene<FriendMatchManager>(engine, client::kFriendMatchSceneName, settings, canvasSize,
                                      settings.friendMatch);
}

}  // namespace lobby
