// cardgame_console: the administrators' console (see apps/options/console_options.h).
//
// It runs the console's home page against the server named in the settings file,
// with the admin token from that file or the environment; the token is never shown
// or logged. --headless draws into memory; --screenshot saves the frame on screen
// after S seconds as PNG and exits.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "admin/connection/console_settings.h"
#include "admin/connection/form_fields.h"
#include "admin/pages/console_scenes.h"
#include "apps/options/console_options.h"
#include "client/lobby/screen_stack.h"
#include "engine/engine.h"
#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "tools/command_line/command_line.h"
#include "ui/asset_paths.h"
#include "ui/screen_loop.h"
#include "ui/sdl_renderer.h"
#include "ui/sdl_video.h"

namespace {

/// Opens the page of --open as the home page's button would, once the home page (and
/// with it the connection) is there.
void OpenStartPage(engine::Engine& engine, const apps::ConsoleOptions& options) {
    if (options.open == "home")
        return;
    // The page asks for its lists when it opens; a request made before the connection
    // is up is dropped, so the page waits for it (a few seconds at most).
    engine.frame();
    admin::M_connection* connection = admin::M_connection::Instance();
    for (int frames = 0; !connection->connectedToServer && frames < 500; ++frames) {
        SDL_Delay(10);
        engine.frame();
    }
    // The same check as the home page's phone field.
    const admin::CheckedForm phone =
        admin::CheckForm({{"phone", options.phone, admin::FieldKind::Text}});
    connection->userMobilePhone = phone.ok() ? phone.values[0] : std::string();
    connection->LoadShopType = options.open == "shop-items" ? 1 : 2;
    if (options.open == "users")
        engine.loadScene(admin::kUsersSceneName);
    else if (options.open == "games")
        engine.loadScene(admin::kGamesSceneName);
    else if (options.open == "names")
        engine.loadScene(admin::kNamesSceneName);
    else
        engine.loadScene(admin::kShopSceneName);
}

int run(const apps::ConsoleOptions& options) {
    std::string error;
    const auto settings = admin::LoadConsoleSettings(options.config, error);
    if (!settings) {
        std::fprintf(stderr, "cardgame_console: %s\n", error.c_str());
        return 2;
    }
    if (settings->serverData.passPhrase.empty()) {
        std::fputs("cardgame_console: the settings hold no pass phrase\n", stderr);
        return 2;
    }
    protocol::data::SetPassPhrase(settings->serverData.passPhrase);

    const std::string assets = options.assets.empty() ? ui::defaultAssetRoot() : options.assets;
    ui::SdlVideo video({options.headless, options.width, options.height, "cardgame console"});
    ui::RendererSettings rendererSettings;
    rendererSettings.assetRoot = assets;
    ui::SdlRenderer renderer(video.renderer(), rendererSettings);
    SDL_StartTextInput();

    engine::Engine engine;
    admin::ConsoleSceneSettings scenes;
    scenes.connection.core.serverData = settings->serverData;
    scenes.connection.core.makeTransport = [] {
        return std::make_unique<platform::EnetClientTransport>();
    };
    scenes.connection.adminToken = settings->adminToken;
    admin::RegisterConsoleScenes(engine, scenes);
    engine.loadScene(admin::kHomeSceneName);
    OpenStartPage(engine, options);

    lobby::InputRouter router;
    ui::ScreenLoopSettings loop;
    loop.screenshot = options.screenshot;
    loop.afterSeconds = options.afterSeconds;
    if (!options.script.empty())
        loop.script = ui::LoadScreenScript(options.script);
    loop.screens = [&engine] { return admin::ConsoleScreens(engine); };
    loop.route = [&router](const ui::InputEvent& event, const std::vector<ui::UiCanvas*>& screens) {
        router.route(event, screens);
    };
    return ui::RunScreenLoop(engine, renderer, loop);
}

}  // namespace

int main(int argc, char** argv) {
    apps::ConsoleOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cardgame_console",
                                                      &apps::DescribeConsoleOptions, options))
        return *exitCode;
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgame_console: %s\n", e.what());
        return 1;
    }
}
