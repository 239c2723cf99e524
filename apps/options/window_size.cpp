/*
 * Binds two size options to the caller's ints, which must outlive the parse and already hold their
 * defaults, since capture_default_str records them at once.
 */
#include "apps/options/window_size.h"

namespace apps {

void AddWindowSizeOptions(CLI::App& app, int& width, int& height) {
    app.add_option("--width", width, "the width in pixels")
        ->check(CLI::Range(1, kLargestWindowSide))
        ->capture_default_str();
    app.add_option("--height", height, "the height in pixels")
        ->check(CLI::Range(1, kLargestWindowSide))
        ->capture_default_str();
}

}  // namespace apps
