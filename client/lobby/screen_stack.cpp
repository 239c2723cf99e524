/*
 * Collects the canvases on screen in drawing order and routes input by that same order. The router
 * searches the list from its end for a press, remembers the canvas that took it, and sends later
 * moves and the release there until the press is over. The list is passed in anew on each call, so
 * the remembered canvas is checked against it before use.
 */
#include "client/lobby/screen_stack.h"

#include <algorithm>

#include "client/lobby/connection_screen.h"

namespace lobby {

std::vector<ui::UiCanvas*> ScreensBottomToTop(engine::Engine& engine) {
    std::vector<ui::UiCanvas*> screens;
    if (auto* sceneCanvas = engine.activeScene().find<ui::UiCanvas>())
        screens.push_back(sceneCanvas);
    if (auto* second = engine.activeScene().find<ConnectionScreen>())
        screens.push_back(&second->canvas());
    if (auto* registered = engine.persistentScene().find<ConnectionScreen>())
        screens.push_back(&registered->canvas());
    return screens;
}

void InputRouter::route(const ui::InputEvent& event,
                        const std::vector<ui::UiCanvas*>& bottomToTop) {
    using Type = ui::InputEvent::Type;
    if (bottomToTop.empty())
        return;
    // A canvas that went away (a scene load) no longer owns the press.
    if (std::find(bottomToTop.begin(), bottomToTop.end(), pressOwner_) == bottomToTop.end())
        pressOwner_ = nullptr;
    // The first entry stands for the scene; if the active scene has no canvas, that is the lowest
    // connection screen.
    ui::UiCanvas* scene = bottomToTop.front();
    switch (event.type) {
        case Type::PointerDown: {
            // A press that hits no widget still goes to the scene's canvas.
            pressOwner_ = scene;
            for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it) {
                if ((*it)->hitTest(event.point) != nullptr) {
                    pressOwner_ = *it;
                    break;
                }
            }
            pressOwner_->post(event);
            return;
        }
        case Type::PointerMove:
            (pressOwner_ != nullptr ? pressOwner_ : scene)->post(event);
            return;
        case Type::PointerUp:
            (pressOwner_ != nullptr ? pressOwner_ : scene)->post(event);
            // Cleared only after the release is posted, so moves without a press go back to the
            // scene.
            pressOwner_ = nullptr;
            return;
        default:
            scene->post(event);
            return;
    }
}

}  // namespace lobby
