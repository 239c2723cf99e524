// The game server's command line:
//
//   cardgame_server [--config FILE] [--port N] [--data DIR] [--create-bots N]
//                   [--frame-report SECONDS]
//
// --port and --data override the settings file. --create-bots makes N bot accounts in
// the store and exits (the maintenance run makes 5000). --frame-report logs how long
// the frames worked, every that many seconds (for load runs).
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace apps {

struct ServerOptions {
    std::string configPath = "config/local.json";
    std::optional<std::uint16_t> port;
    std::optional<std::string> dataDir;
    std::optional<int> createBots;
    std::optional<double> frameReportSeconds;
};

void DescribeServerOptions(CLI::App& app, ServerOptions& options);

}  // namespace apps
