/*
 * Adds the options shared by the programs that draw a screen, writing straight into the caller's
 * struct; an option not given leaves its default there.
 */
#include "apps/options/screen_options.h"

#include "apps/options/window_size.h"
#include "tools/command_line/command_line.h"

namespace apps {

void AddScreenOptions(CLI::App& app, ScreenOptions& options) {
    app.add_flag("--headless", options.headless,
                 "draw into memory, with no display and no sound device");
    auto* screenshot =
        app.add_option("--screenshot", options.screenshot, "save the frame on screen as PNG")
            ->type_name("FILE");
    auto* after = app.add_option("--after-seconds", options.afterSeconds,
                                 "when to save the screenshot, then exit")
                      ->type_name("S")
                      ->check(command_line::Seconds());
    // Each needs the other: a file without a time would never be saved, and a time without a file
    // has nowhere to save. Giving just one is a parsing error.
    screenshot->needs(after);
    after->needs(screenshot);
    app.add_option("--script", options.script,
                   "timed steps to run (tap, type, key, shot, quit), then exit")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--assets", options.assets, "the asset folder")->type_name("DIR");
    AddWindowSizeOptions(app, options.width, options.height);
}

}  // namespace apps
