/*
 * Registers one builder per lobby scene with the engine. Every builder captures its own copy of
 * the settings, so the caller's object may go once registration is done. The canvas comes first in
 * each builder because the components after it are laid out on it.
 */
#include "client/lobby/lobby_scenes.h"

#include "client/lobby/common/lobby_catalogue.h"
#include "client/lobby/connection_screen.h"
#include "client/lobby/home_manager.h"
#include "client/lobby/main_manager.h"
#include "client/lobby/rewarded_video_overlay.h"
#include "client/lobby/shop_controller.h"
#include "client/lobby/spin_manager.h"
#include "client/lobby/user_box_view.h"
#include "engine/scene.h"
#include "ui/ui_canvas.h"

namespace lobby {

void RegisterLobbyScenes(engine::Engine& engine, const LobbySettings& settings) {
    engine.registerScene(client::kLoginSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<InComeManager>(canvas, settings.login);
        auto& connection = scene.add<client::Connection>(settings.connection);
        FillLobbyCatalogue(connection);
        // The hook gets its own copy of the sound, because the connection that keeps the hook can
        // outlive this scene.
        const SoundManager sound = settings.sound;
        connection.uiHooks.toastStarted = [sound](const std::string&) { sound.Play("message"); };
        scene.add<ConnectionScreen>(connection, settings.canvasSize);
    });
    engine.registerScene(client::kHomeSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<HomeManager>(canvas, settings.home);
        // The hook is optional, and calling an empty `std::function` would throw.
        if (settings.addTourBox)
            settings.addTourBox(scene, canvas);
    });
    engine.registerScene(client::kMainSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<MainManager>(canvas);
        if (settings.addTourBox)
            settings.addTourBox(scene, canvas);
    });
    engine.registerScene(client::kShopSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        // The captured settings are const inside the builder, so a copy is changed. The lobby-wide
        // sound replaces whatever `settings.shop.sound` held.
        ShopSettings shop = settings.shop;
        shop.sound = settings.sound;
        scene.add<ShopController>(canvas, shop);
    });
    engine.registerScene(client::kWheelSceneName, [settings](engine::Scene& scene) {
        auto& canvas = scene.add<ui::UiCanvas>(settings.canvasSize);
        scene.add<UserBoxInfoPrefab>(canvas, settings.social.userBox);
        auto& wheel = scene.add<SpinManager>(canvas, settings.wheel);
        auto& video = scene.add<RewardedVideoOverlay>(canvas, settings.wheel.video);
        // The wheel is built before the overlay that owns the video service, so the service is
        // handed over afterwards.
        wheel.UseRewardedVideo(video.service());
    });
    RegisterSocialScenes(engine, settings.social, settings.canvasSize);
}

}  // namespace lobby
