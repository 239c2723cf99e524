/*
 * Runs one program's frames until something asks to stop. Each frame waits for its turn, routes
 * window events, runs the script steps that are due, draws if needed, saves screenshots and then
 * presents. Window input and script input share the same route and the same list of screens,
 * fetched once per frame.
 */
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
    // The pacer has to read the rate first, as this sets it to 0.
    engine.setTargetFrameRate(0);
    const bool scripted = !settings.script.empty();
    ScreenScript script(settings.script);
    int status = 0;
    const auto save = [&](const std::string& file) {
        if (renderer.saveFramePng(file)) {
            engine::logLine("saved " + file);
        } else {
            status = 1;
        }
    };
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
        const double now = engine.frameClock().now();
        // An empty script counts as finished, so running it would ask to quit on the first frame.
        const ScreenScript::Due due =
            scripted ? script.runDue(now, screens, settings.route) : ScreenScript::Due{};
        const bool screenshotDue = !settings.screenshot.empty() && now >= settings.afterSeconds;
        const bool saving = screenshotDue || !due.screenshots.empty();
        const bool drew = drawer.drawIfChanged(screens, saving);
        // Files are saved after drawing and before present(), since SDL does not keep the back
        // buffer's contents once it is presented.
        for (const std::string& file : due.screenshots)
            save(file);
        if (screenshotDue) {
            save(settings.screenshot);
            return true;
        }
        if (due.quit)
            return true;
        if (drew)
            renderer.present();
        return false;
    });
    return status;
}

}  // namespace ui
