// The options of the programs that draw a screen: headless drawing, a screenshot
// after some seconds, the asset folder and the window size.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace apps {

struct ScreenOptions {
    bool headless = false;
    std::string screenshot;
    double afterSeconds = -1;  // below zero: no screenshot is due
    std::string script;        // empty: none
    std::string assets;        // empty: the built-in asset folder
    int width = 1280;
    int height = 720;
};

/// --headless, --screenshot FILE with --after-seconds S, --script FILE, --assets DIR,
/// --width, --height.
void AddScreenOptions(CLI::App& app, ScreenOptions& options);

}  // namespace apps
