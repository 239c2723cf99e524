/*
 * Binds the client's own options and then the shared screen ones; parsing fails without --config,
 * while a missing --profile leaves its string empty.
 */
#include "apps/options/client_options.h"

namespace apps {

void DescribeClientOptions(CLI::App& app, ClientOptions& options) {
    app.description("The player client.");
    app.add_option("--config", options.config, "the settings file (server, pass phrase, store)")
        ->type_name("FILE")
        ->required();
    app.add_option("--profile", options.profile, "keep the stored login in DIR")->type_name("DIR");
    AddScreenOptions(app, options);
}

}  // namespace apps
