// cardgame_client: the player client.
//
//   cardgame_client --config FILE [--profile DIR] [--headless]
//                   [--screenshot FILE --after-seconds S] [--assets DIR]
//                   [--width W] [--height H]
//
// It reads the settings file (the server's own: address, port, pass phrase, game
// version, and the client's "appStore"), opens a window, and runs the login scene
// against the server named there. The device's key-value store lives in the user's
// configuration folder, or in DIR with --profile (a test or a second player on one
// machine). --headless draws into memory with SDL's offscreen video and dummy audio
// drivers; --screenshot saves the frame on screen after S seconds as PNG and exits.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/options/client_options.h"
#include "client/connection/connection.h"
#include "client/lobby/client_settings.h"
#include "client/lobby/lobby_scenes.h"
#include "client/lobby/screen_stack.h"
#include "client/match_board/narrator_voice.h"
#include "client/match_scene/guided_tour.h"
#include "client/match_scene/match_scene.h"
#include "client/notifications/libnotify_display.h"
#include "client/notifications/notification_schedule.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/enet_transport.h"
#include "platform/key_value_store.h"
#include "platform/push_messaging.h"
#include "protocol/cipher.h"
#include "protocol/wheel_table.h"
#include "tools/command_line/command_line.h"
#include "ui/audio_player.h"
#include "ui/screen_loop.h"
#include "ui/sdl_renderer.h"
#include "ui/sdl_video.h"

namespace {

constexpr const char* kApplicationVersion = "1.0.0";

std::filesystem::path storeFile(const apps::ClientOptions& options) {
    if (options.profile.empty())
        return platform::KeyValueStore::DefaultPath();
    return std::filesystem::path(options.profile) / "prefs.json";
}

int run(const apps::ClientOptions& options) {
    std::string error;
    const auto settings = lobby::LoadClientSettings(options.config, error);
    if (!settings) {
        std::fprintf(stderr, "cardgame_client: %s\n", error.c_str());
        return 2;
    }
    if (settings->serverData.passPhrase.empty()) {
        std::fputs("cardgame_client: the settings hold no pass phrase\n", stderr);
        return 2;
    }
    protocol::data::SetPassPhrase(settings->serverData.passPhrase);
    platform::KeyValueStore store(storeFile(options));

    const std::string assets = options.assets.empty() ? ui::defaultAssetRoot() : options.assets;
    ui::SdlVideo video({options.headless, options.width, options.height, "cardgame"});
    ui::RendererSettings rendererSettings;
    rendererSettings.assetRoot = assets;
    ui::SdlRenderer renderer(video.renderer(), rendererSettings);
    ui::AudioPlayer audio(assets);
    audio.open();  // without sound the game goes on silent
    SDL_StartTextInput();

    // Local notifications: the schedule lives in the profile; notices show through the
    // desktop's notification service while the client runs.
    notifications::LibnotifyDisplay noticeDisplay("cardgame", [assets](const std::string& icon) {
        const auto file = std::filesystem::path(assets) / "ui" / (icon + ".svg");
        return std::filesystem::exists(file) ? file.string() : std::string();
    });
    notifications::NotificationSchedule notices(store, noticeDisplay);

    engine::Engine engine;
    engine.persistentScene().add<notifications::NotificationTicker>(notices);
    lobby::LobbySettings lobbySettings;
    lobbySettings.connection.serverData = settings->serverData;
    lobbySettings.connection.store = settings->store;
    lobbySettings.connection.keyValueStore = &store;
    lobbySettings.connection.scheduleNotification =
        [&notices, &engine](const client::LocalNotification& notice) {
            notices.Schedule(notice, engine.unixClock().nowSeconds());
        };
    lobbySettings.connection.makeTransport = [] {
        return std::make_unique<platform::EnetClientTransport>();
    };
    const lobby::SoundManager sound([&audio](std::string_view key) { audio.play(key); });
    lobbySettings.sound = sound;
    lobbySettings.login.sound = sound;
    lobbySettings.login.applicationVersion = kApplicationVersion;
    lobbySettings.login.keepScreenOn = [] { SDL_DisableScreenSaver(); };
    platform::DesktopPushMessaging push;
    lobbySettings.home.push = &push;
    // The desktop shares by putting the text on the clipboard.
    lobbySettings.home.share = [](const platform::ShareRequest& request) {
        return SDL_SetClipboardText((request.text + "\n" + request.link).c_str()) == 0;
    };
    lobbySettings.home.quitApplication = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    if (auto slots = protocol::LoadWheelTable(protocol::DefaultWheelTablePath()))
        lobbySettings.wheel.slots = std::move(*slots);
    else
        engine::logError("the wheel table " + protocol::DefaultWheelTablePath() +
                         " does not read: the wheel shows no slots");
    lobbySettings.wheel.applicationKey = settings->rewardedVideoKey;
    lobbySettings.wheel.zoneId = settings->rewardedVideoZone;
    match_scene::AddGuidedTour(engine, store, lobbySettings);
    lobby::RegisterLobbyScenes(engine, lobbySettings);
    ui::AudioPlayer narratorAudio(assets);
    narratorAudio.open();
    match_board::AudioNarratorVoice narrator(narratorAudio);
    match_scene::MatchSceneSettings matchSettings;
    matchSettings.parts.assetRoot = assets;
    matchSettings.parts.narrator = &narrator;
    matchSettings.parts.playEffect = [&audio](const std::string& clip, float volume) {
        audio.play(clip, volume);
    };
    match_scene::RegisterMatchScene(engine, matchSettings);
    engine.loadScene(client::kLoginSceneName);

    lobby::InputRouter router;
    ui::ScreenLoopSettings loop;
    loop.screenshot = options.screenshot;
    loop.afterSeconds = options.afterSeconds;
    if (!options.script.empty())
        loop.script = ui::LoadScreenScript(options.script);
    loop.screens = [&engine] { return lobby::ScreensBottomToTop(engine); };
    loop.route = [&router](const ui::InputEvent& event, const std::vector<ui::UiCanvas*>& screens) {
        router.route(event, screens);
    };
    return ui::RunScreenLoop(engine, renderer, loop);
}

}  // namespace

int main(int argc, char** argv) {
    apps::ClientOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cardgame_client",
                                                      &apps::DescribeClientOptions, options))
        return *exitCode;
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgame_client: %s\n", e.what());
        return 1;
    }
}
