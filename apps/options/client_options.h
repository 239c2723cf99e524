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

#include "apps/options/screen_options.h"

namespace apps {

struct ClientOptions : ScreenOptions {
    std::string config;
    std::string profile;
};

void DescribeClientOptions(CLI::App& app, ClientOptions& options);

}  // namespace apps
