// cg_ui_preview: draws a sample screen of the widget layer headless and saves it as PNG.
//
//   cg_ui_preview [--out FILE] [--text LINE] [--width W] [--height H]
//                 [--assets DIR] [--persian-font FILE] [--latin-font FILE]
//
// The screen shows the given line (default: a mixed Persian, digit and Latin line), a
// Persian sentence, the card pictures, a button, an input field, a slider, a toggle and
// a toast, so one look at the PNG tells whether Persian is joined and right to left.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "apps/options/ui_preview_options.h"
#include "tools/command_line/command_line.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/sdl_renderer.h"
#include "ui/sdl_text.h"
#include "ui/sdl_video.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/toast.h"
#include "ui/toggle.h"
#include "ui/ui_canvas.h"

namespace {

// Leaves 40 units free on each side of the parent and makes the line twice as high as its font
// size. Returns the widget so that a caller can go on styling it, as the centred line does.
ui::Text& label(ui::Widget& parent, const char* name, std::string text, float y, int size) {
    auto& t = parent.add<ui::Text>(name, std::move(text));
    t.setRect(40, y, parent.size().x - 80, static_cast<float>(size) * 2);
    t.setFontSize(size);
    t.setColor({245, 240, 225, 255});
    return t;
}

// Positions are fixed numbers, except that the panel, the text lines and the toast follow the
// root's size. At the default 1280 by 720 the panel is 1240 by 680.
void buildScreen(ui::Widget& root, const std::string& line) {
    auto& panel = root.add<ui::Image>("Panel", "ui/panel");
    panel.setRect(20, 20, root.size().x - 40, root.size().y - 40);

    // Each y is the previous y plus twice the previous font size: 24 + 80 = 104, then 104 + 64 =
    // 168. The third line ends at 224, just above the cards at 240.
    label(panel, "Line", line, 24, 40);
    label(panel, "Sentence", "بازیکن بعدی نوبت خود را از دست داد و ۳ سکه گرفت.", 104, 32);
    label(panel, "Mixed", "نسخه 1.4.2 از Card Game آماده است", 168, 28)
        .setAlignment(ui::TextAlign::Center);

    const char* cards[] = {"cards/back",     "cards/bozorgzade", "cards/killer",
                           "cards/farmande", "cards/safir",      "cards/shahdokht"};
    // A step of 170 leaves 20 between cards 150 wide. The six start at 40 to 890, so the row ends
    // at 1040.
    float x = 40;
    for (const char* key : cards) {
        auto& card = panel.add<ui::Image>(key, key);
        card.setRect(x, 240, 150, 210);
        x += 170;
    }

    auto& button = panel.add<ui::Button>("Ok", "ui/button");
    button.setRect(40, 480, 240, 72);
    auto& caption = button.add<ui::Text>("Caption", "ورود");
    caption.setFillParent(true);
    caption.setAlignment(ui::TextAlign::Center);
    caption.setFontSize(30);
    caption.setColor({40, 24, 8, 255});

    // The controls in this row share the centre line y = 516: 480 + 36 for the button, 486 + 30
    // here, 500 + 16 for the slider and 496 + 20 for the toggle.
    auto& phone = panel.add<ui::InputField>("Phone");
    phone.setRect(320, 486, 300, 60);
    phone.setPlaceholder("شماره موبایل");
    phone.setContentType(ui::ContentType::Digits);
    phone.setMaxLength(11);

    auto& slider = panel.add<ui::Slider>("Volume");
    slider.setRect(660, 500, 260, 32);
    slider.setValue(0.6f);

    auto& toggle = panel.add<ui::Toggle>("Music");
    toggle.setRect(960, 496, 40, 40);
    toggle.setOn(true);

    // Shows how an image with an unknown picture key is drawn, so no asset should be added under
    // this key.
    auto& missing = panel.add<ui::Image>("Missing", "no/such/picture");
    missing.setRect(1040, 480, 160, 90);

    auto& toast = root.add<ui::Toast>("Toast");
    // Centred with 240 on both sides, which needs a root wider than 480: at 1280 the toast is 800
    // wide.
    toast.setRect(240, root.size().y - 130, root.size().x - 480, 72);
    toast.text().setFontSize(28);
    toast.show("نیازمند ورود مجدد به بازی هستید");
}

}  // namespace

int main(int argc, char** argv) {
    apps::UiPreviewOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cg_ui_preview",
                                                      &apps::DescribeUiPreviewOptions, options))
        return *exitCode;
    ui::RendererSettings rendererSettings;
    // An empty option keeps the renderer's own default folder, while the font paths below are
    // handed over even when empty.
    if (!options.assets.empty())
        rendererSettings.assetRoot = options.assets;
    rendererSettings.fonts.persianFont = options.persianFont;
    rendererSettings.fonts.latinFont = options.latinFont;
    try {
        // The renderer draws through the video object's handle, so video is declared first and
        // thereby destroyed last.
        ui::SdlVideo video({true, options.width, options.height, "cg_ui_preview"});
        ui::SdlRenderer renderer(video.renderer(), rendererSettings);
        ui::UiCanvas canvas(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
        buildScreen(canvas.root(), options.line);
        canvas.advance(0);
        renderer.clear();
        renderer.draw(canvas);
        // The frame is read back before present, because SDL does not promise that the back buffer
        // keeps its contents afterwards.
        if (!renderer.saveFramePng(options.out))
            return 1;
        renderer.present();
        // Prints the fonts the renderer reports, which tells which ones were used when no font
        // option was given.
        std::printf("fonts: persian=%s latin=%s\nwrote %s\n",
                    renderer.text().fonts().persian.c_str(), renderer.text().fonts().latin.c_str(),
                    options.out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cg_ui_preview: %s\n", e.what());
        return 1;
    }
}
