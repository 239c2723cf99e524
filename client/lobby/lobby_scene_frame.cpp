/*
 * Gives a lobby scene its shared background, title and back button. The button comes back without
 * a click handler, so the scene must wire it.
 */
#include "client/lobby/lobby_scene_frame.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "ui/image.h"

namespace lobby {

void AddSceneBackground(ui::Widget& root) {
    auto& background = root.add<ui::Image>("Background", "ui/lobby_background");
    background.setFillParent(true);
}

SceneFrame AddSceneFrame(ui::Widget& root, const std::string& title) {
    // The user box lays the background itself, under its strip, when the scene has one.
    if (root.child("Background") == nullptr)
        AddSceneBackground(root);
    SceneFrame frame;
    // The title is centred on the 1280-pixel canvas (440 + 400 + 440); the back button ends at x
    // 200, leaving 240 pixels between them.
    frame.title = &AddLabel(root, "Title", title,
                            {440, scene_frame::kTitleTop, 400, scene_frame::kTitleHeight},
                            style::kTitleSize, style::kGold);
    frame.back = &AddButton(root, "GoMain", "بازگشت",
                            {20, scene_frame::kTitleTop, 180, scene_frame::kTitleHeight});
    return frame;
}

}  // namespace lobby
