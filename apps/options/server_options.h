// The game server's command line:
//
//   cardgame_server [--config FILE] [--port N] [--data DIR]
//
// --port and --data override the settings file.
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
};

void DescribeServerOptions(CLI::App& app, ServerOptions& options);

}  // namespace apps
