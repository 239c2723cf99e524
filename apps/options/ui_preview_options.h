// The widget preview's command line:
//
//   cg_ui_preview [--out FILE] [--text LINE] [--width W] [--height H]
//                 [--assets DIR] [--persian-font FILE] [--latin-font FILE]
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace apps {

struct UiPreviewOptions {
    std::string out = "ui-preview.png";
    std::string line = "سکه: 250 coins";
    int width = 1280;
    int height = 720;
    std::string assets;  // empty: the built-in asset folder
    std::string persianFont;
    std::string latinFont;
};

void DescribeUiPreviewOptions(CLI::App& app, UiPreviewOptions& options);

}  // namespace apps
