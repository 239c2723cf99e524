// The guided tour joined to the running client.
//
// `Tutorial` lives in the persistent scene, so it outlives every scene it walks
// through; its hooks find the home screen, the room choice and the match controller by
// their registered managers and load scenes through the engine. The home scene's guide
// button restarts it, and the home and room-choice canvases carry its tip box (the
// match scene adds its own, see match_scene.h).
#pragma once

#include "client/lobby/lobby_scenes.h"
#include "client/match_board/tutorial.h"
#include "engine/engine.h"
#include "platform/key_value_store.h"

namespace match_scene {

/// Adds the tour to `engine`'s persistent scene and sets the lobby's tour hooks in
/// `lobby` (call it before the lobby's scenes are registered). `store` holds whether
/// the tour was finished; both must outlive the engine's scenes.
match_board::Tutorial& AddGuidedTour(engine::Engine& engine, platform::KeyValueStore& store,
                                     lobby::LobbySettings& lobby);

}  // namespace match_scene
