/*
 * Binds the server's command line to its options struct. The config path has a default, while the
 * other four are optionals filled by callbacks that run only when the option is given, so an empty
 * one means "not asked for" and needs no reserved value. The callbacks hold a reference to the
 * struct, which must therefore outlive the parsing.
 */
#include "apps/options/server_options.h"

#include "tools/command_line/command_line.h"

namespace apps {

void DescribeServerOptions(CLI::App& app, ServerOptions& options) {
    app.description("The game server. Serves until SIGINT or SIGTERM.");
    app.add_option("--config", options.configPath, "the settings file")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_option_function<std::uint16_t>(
           "--port", [&options](std::uint16_t port) { options.port = port; },
           "the UDP port to listen on, instead of the settings file's")
        ->type_name("PORT")
        ->check(command_line::PortNumber());
    app.add_option_function<std::string>(
           "--data", [&options](const std::string& dir) { options.dataDir = dir; },
           "the store's folder, instead of the settings file's")
        ->type_name("DIR");
    // The range is checked while parsing, so 0 and 5001 are refused and a count that is present
    // lies between 1 and 5000.
    app.add_option_function<int>(
           "--create-bots", [&options](int count) { options.createBots = count; },
           "make this many bot accounts in the store and exit (the maintenance run: 5000)")
        ->type_name("N")
        ->check(CLI::Range(1, 5000));
    app.add_option_function<double>(
           "--frame-report", [&options](double seconds) { options.frameReportSeconds = seconds; },
           "log every SECONDS the frames' count, longest work and 99% bound")
        ->type_name("SECONDS")
        ->check(CLI::Range(1.0, 3600.0));
}

}  // namespace apps
