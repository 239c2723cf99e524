/*
 * Binds the console's own options, then the shared screen ones; only --config is required.
 */
#include "apps/options/console_options.h"

namespace apps {

void DescribeConsoleOptions(CLI::App& app, ConsoleOptions& options) {
    app.description("The administrators' console.");
    app.add_option("--config", options.config,
                   "the settings file (server, pass phrase, admin token)")
        ->type_name("FILE")
        ->required();
    // Other names are refused while parsing. OpenStartPage compares these same strings and takes
    // "shop-packs" as its last case, so a page added here needs a branch there.
    app.add_option("--open", options.open, "the page to start on")
        ->type_name("PAGE")
        ->check(CLI::IsMember({"home", "users", "games", "shop-items", "shop-packs", "names"}));
    app.add_option("--phone", options.phone, "the phone number of the users page")
        ->type_name("NUMBER");
    AddScreenOptions(app, options);
}

}  // namespace apps
