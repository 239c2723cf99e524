// How the player client's scenes are assembled.
//
//   "Scenes/0-InCome"  the scene canvas, `InComeManager`, a `Connection` and its
//                      `ConnectionScreen`. The first load's connection becomes the
//                      registered one and stays for the whole run; a later load (try
//                      again, exit account) brings a second connection that ends with
//                      the scene.
//   "1-Home"           the scene canvas and `HomeManager` (with its daily gift), then
//                      the tour's tip box.
//   "1-Main"           the scene canvas and `MainManager` (room choice, matchmaking),
//                      then the tour's tip box.
//   "1-Shop"           the scene canvas and `ShopController`.
//   "1-Wheel"          the scene canvas, the user box, `SpinManager` and the
//                      rewarded video's overlay, whose service the wheel uses.
//   the profile, score, friends and party-room scenes: see social_scenes.h.
//
// Every scene's own canvas is its first component, so `engine.activeScene().find<
// ui::UiCanvas>()` is the scene's canvas (see screen_stack.h).
#pragma once

#include <functional>

#include "client/connection/connection.h"
#include "client/lobby/home_manager.h"
#include "client/lobby/in_come_manager.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/shop_controller.h"
#include "client/lobby/social_scenes.h"
#include "client/lobby/sound_manager.h"
#include "client/lobby/spin_box.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "ui/geometry.h"
#include "ui/ui_canvas.h"

namespace lobby {

struct LobbySettings {
    /// Copied into every connection object the login scene makes.
    client::ConnectionSettings connection;
    InComeSettings login;
    HomeSettings home;
    ShopSettings shop;
    /// The wheel's slots, turning and rewarded-video settings.
    WheelSettings wheel;
    /// Plays the clip of every toast ("message"), besides the login's own clips.
    SoundManager sound;
    ui::Vec2 canvasSize = style::kCanvasSize;
    /// The profile, score, friends and party-room scenes.
    SocialSceneSettings social;
    /// Adds the guided tour's tip box over the home and room-choice canvases, after
    /// their managers; none when empty.
    std::function<void(engine::Scene&, ui::UiCanvas&)> addTourBox;
};

/// Registers the builders of "Scenes/0-InCome" and "1-Home" with `engine`.
void RegisterLobbyScenes(engine::Engine& engine, const LobbySettings& settings);

}  // namespace lobby
