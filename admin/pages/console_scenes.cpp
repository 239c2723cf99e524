/*
 * Tells the engine how to build each console page and gathers the canvases to draw. A builder adds
 * the canvas first, then hands it to the page components, since they put their widgets on it. The
 * builders copy the settings or the canvas size, so they can run later without the caller's
 * object. ConsoleScreens() looks the canvases up anew on each call.
 */
#include "admin/pages/console_scenes.h"

#include "admin/pages/m_forben_name_manager.h"
#include "admin/pages/m_game_manager.h"
#include "admin/pages/m_home.h"
#include "admin/pages/m_user_manager.h"
#include "admin/pages/managment.h"
#include "admin/pages/message_screen.h"
#include "engine/scene.h"

namespace admin {

namespace {

template <class Page>
void RegisterPageScene(engine::Engine& engine, const char* name, ui::Vec2 size) {
    engine.registerScene(name, [size](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(size);
        scene.add<Page>(canvas);
    });
}

}  // namespace

void RegisterConsoleScenes(engine::Engine& engine, const ConsoleSceneSettings& settings) {
    engine.registerScene(kHomeSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<M_connection>(settings.connection);
        scene.add<MessageScreen>(settings.canvasSize);
        scene.add<M_Home>(canvas);
        scene.add<Managment>(canvas);
    });
    engine.registerScene(kShopSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<M_shop>(canvas, settings.catalogues);
    });
    RegisterPageScene<M_userManager>(engine, kUsersSceneName, settings.canvasSize);
    RegisterPageScene<M_ForbenNameManager>(engine, kNamesSceneName, settings.canvasSize);
    RegisterPageScene<M_gameManager>(engine, kGamesSceneName, settings.canvasSize);
}

std::vector<ui::UiCanvas*> ConsoleScreens(engine::Engine& engine) {
    std::vector<ui::UiCanvas*> screens;
    // Both lookups may find nothing, so the result holds zero, one or two pointers. The scenes
    // keep ownership, and the message box comes second to be drawn over the page.
    if (auto* page = engine.activeScene().find<ui::UiCanvas>())
        screens.push_back(page);
    if (auto* message = engine.persistentScene().find<MessageScreen>())
        screens.push_back(&message->canvas());
    return screens;
}

}  // namespace admin
