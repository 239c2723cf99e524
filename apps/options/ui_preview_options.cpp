/*
 * Binds the preview's command line: output file, sample text, window size, assets and fonts. None
 * is marked required here, so whatever is left out keeps the value the struct already had.
 */
#include "apps/options/ui_preview_options.h"

#include "apps/options/window_size.h"

namespace apps {

void DescribeUiPreviewOptions(CLI::App& app, UiPreviewOptions& options) {
    app.description("Draws a sample screen of the widget layer headless and saves it as PNG.");
    // The default shown in the help is read from the struct at this call, so it must be set
    // beforehand.
    app.add_option("--out", options.out, "the PNG to write")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_option("--text", options.line, "the first line shown")->type_name("LINE");
    AddWindowSizeOptions(app, options.width, options.height);
    app.add_option("--assets", options.assets, "the asset folder")->type_name("DIR");
    app.add_option("--persian-font", options.persianFont, "the font for Persian text")
        ->type_name("FILE");
    app.add_option("--latin-font", options.latinFont, "the font for Latin text")->type_name("FILE");
}

}  // namespace apps
