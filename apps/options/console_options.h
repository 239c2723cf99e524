// The administrators' console's command line:
//
//   cardgame_console --config FILE [--open PAGE] [--phone NUMBER] [--headless]
//                    [--screenshot FILE --after-seconds S] [--assets DIR]
//                    [--width W] [--height H]
//
// It reads the server's settings file (address, port, pass phrase) and the admin
// token ("adminToken" there, or CARDGAME_ADMIN_TOKEN in the environment). --open
// starts on another page than the home page: users (the account of --phone), games,
// shop-items, shop-packs or names, as the home page's buttons would open it.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "apps/options/screen_options.h"

namespace apps {

struct ConsoleOptions : ScreenOptions {
    std::string config;
    std::string open = "home";
    std::string phone;
};

void DescribeConsoleOptions(CLI::App& app, ConsoleOptions& options);

}  // namespace apps
