// The player client's command line:
//
//   cardgame_client --config FILE [--profile DIR] [--headless]
//                   [--screenshot FILE --after-seconds S] [--assets DIR]
//                   [--width W] [--height H]
//
// The device's key-value store lives in the user's configuration folder, or in DIR
// with --profile (a test or a second player on one machine). --headless draws into
// memory with SDL's offscreen video and dummy audio drivers; --screenshot saves the
// frame on screen after S seconds as PNG and exits.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace apps {

struct ClientOptions {
    std::string config;
    std::string profile;
    bool headless = false;
    std::string screenshot;
    double afterSeconds = -1;  // below zero: no screenshot is due
    std::string assets;        // empty: the built-in asset folder
    int width = 1280;
    int height = 720;
};

void DescribeClientOptions(CLI::App& app, ClientOptions& options);

}  // namespace apps
