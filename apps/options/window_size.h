// The window (or headless screen) size option pair shared by the programs that draw.
#pragma once

#include <CLI/CLI.hpp>

namespace apps {

/// The window's sides a player may ask for, in pixels.
inline constexpr int kLargestWindowSide = 16384;

/// --width W and --height H, each 1 to kLargestWindowSide pixels.
void AddWindowSizeOptions(CLI::App& app, int& width, int& height);

}  // namespace apps
