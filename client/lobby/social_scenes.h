// The scenes of the player's profile and the social lobby, each made of its canvas,
// the user box and its manager:
//   "3-Profile"      ProfileManager
//   "1-ScortList"    ScoreManager
//   "1-Friend"       FriendManager
//   "1-FriendMatch"  FriendMatchManager
#pragma once

#include "client/lobby/friend_match_manager.h"
#include "client/lobby/user_box_view.h"
#include "engine/engine.h"
#include "ui/geometry.h"

namespace lobby {

struct SocialSceneSettings {
    UserBoxSettings userBox;
    FriendMatchSettings friendMatch;
};

void RegisterSocialScenes(engine::Engine& engine, const SocialSceneSettings& settings,
                          ui::Vec2 canvasSize);

}  // namespace lobby
