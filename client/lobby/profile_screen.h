// The widgets of the profile scene ("3-Profile"), built into a canvas under the
// user box: the scene frame, the name row (field, change button, price) and four
// rows of tiles, one per kind, each a horizontal list with its label on the right.
#pragma once

#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/profile_tiles.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"

namespace lobby {

struct ProfileWidgets {
    SceneFrame frame;
    ui::InputField* changeName = nullptr;
    ui::Button* ChangeUserName = nullptr;
    ui::Text* namePrice = nullptr;
    ui::ScrollList* AvatarControllerTransform = nullptr;
    ui::ScrollList* boughtBackCartControllerTransform = nullptr;
    ui::ScrollList* boughtEnvironmentControllerTransform = nullptr;
    ui::ScrollList* boughtModelCartControllerTransform = nullptr;

    ui::ScrollList& listOf(ProfileItemKind kind) const;
};

/// The most characters the name field keeps: above the longest name the server takes,
/// so a too-long name still reaches the length rule and its message.
inline constexpr std::size_t kNameFieldLimit = 32;

ProfileWidgets BuildProfileScreen(ui::Widget& root);

}  // namespace lobby
