#include "ui/screen_loop.h"

#include <SDL.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "ui/frame_drawer.h"
#include "ui/sdl_input.h"

namespace ui {

int RunScreenLoop(engine::Engine& engine, SdlRenderer& renderer,
                  const ScreenLoopSettings& settings) {
    SdlInput input;
    // The pacer keeps the rate with drawing inside the period; the drawer skips frames
    // that would look the same as the one on screen, so an idle screen rests.
    FramePacer pacer(engine.targetFrameRate());
    FrameDrawer drawer(renderer);
    engine.setTargetFrameRate(0);
    int status = 0;
    engine.runUntil([&] {
        pacer.waitForNextFrame();
        const auto screens = settings.screens();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT)
                return true;
            if (event.type == SDL_WINDOWEVENT)
                drawer.invalidate();
            if (const auto translated = input.translate(event))
                settings.route(*translated, screens);
        }
        const bool screenshotDue =
            !settings.screenshot.empty() && engine.frameClock().now() >= settings.afterSeconds;
        if (!drawer.drawIfChanged(screens, screenshotDue))
            return false;
        if (screenshotDue) {
            if (renderer.saveFramePng(settings.screenshot)) {
                engine::logLine("saved " + settings.screenshot);
            } else {
                status = 1;
            }
            return true;
        }
        renderer.present();
        return false;
    });
    return status;
}

}  // namespace ui
