// The frame every lobby scene below the user box shares: its background, the back
// button on the left and the title in the middle of the row under the box. The
// scene's own content starts at `kContentTop`.
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

namespace scene_frame {
inline constexpr float kTitleTop = 100;
inline constexpr float kTitleHeight = 52;
/// Where a scene's own widgets may begin.
inline constexpr float kContentTop = kTitleTop + kTitleHeight + 8;
}  // namespace scene_frame

struct SceneFrame {
    ui::Button* back = nullptr;  // "GoMain"
    ui::Text* title = nullptr;   // "Title"
};

/// The full-screen background "Background" of a lobby scene.
void AddSceneBackground(ui::Widget& root);

/// Adds the background (unless the root has one), "Title" with `title` and the back button "GoMain"
/// to `root`.
SceneFrame AddSceneFrame(ui::Widget& root, const std::string& title);

}  // namespace lobby
