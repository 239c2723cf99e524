// Drawing with SDL in headless mode (offscreen video, dummy audio). Every test here is
// skipped when SDL cannot start that way, its fonts are missing or the dummy audio
// driver cannot open; under CI (the variable CI is set) each of those fails instead,
// so a broken build machine cannot pass by skipping.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "sdl_fixture.h"
#include "ui/audio_player.h"
#include "ui/frame_drawer.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/sdl_renderer.h"
#include "ui/sdl_text.h"
#include "ui/sdl_video.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace {

using uitest::SdlRenderTest;
using uitest::underCi;

TEST_F(SdlRenderTest, AnUnchangedFrameMeasuresNothingAndTheDrawerSkipsIt) {
    ui::UiCanvas canvas({800, 300});
    auto& label = canvas.root().add<ui::Text>("label", "سکه: 250 coins");
    label.setRect(10, 10, 500, 60);
    auto& field = canvas.root().add<ui::InputField>("field");
    field.setRect(10, 100, 400, 60);
    field.setText("۰۹۱۲");
    ui::FrameDrawer drawer(*renderer);
    const std::vector<ui::UiCanvas*> screens{&canvas};

    ASSERT_TRUE(drawer.drawIfChanged(screens));
    const auto first = renderer->text().layoutCacheCounts();
    EXPECT_GT(first.misses, 0u);
    // The same frame again: the drawer does not draw it at all...
    EXPECT_FALSE(drawer.drawIfChanged(screens));
    EXPECT_EQ(drawer.framesDrawn(), 1u);
    // ...and drawn anyway, every text is found measured: hits only.
    ASSERT_TRUE(drawer.drawIfChanged(screens, true));
    const auto second = renderer->text().layoutCacheCounts();
    EXPECT_EQ(second.misses, first.misses);
    EXPECT_GT(second.hits, first.hits);

    // A change of text is measured once, then found again.
    label.setText("سکه: 300 coins");
    ASSERT_TRUE(drawer.drawIfChanged(screens));
    const auto third = renderer->text().layoutCacheCounts();
    EXPECT_GT(third.misses, second.misses);
    EXPECT_FALSE(drawer.drawIfChanged(screens));
    ASSERT_TRUE(drawer.drawIfChanged(screens, true));
    EXPECT_EQ(renderer->text().layoutCacheCounts().misses, third.misses);
}

TEST_F(SdlRenderTest, RunsAreShapedWithHarfBuzzAndPlacedInVisualOrder) {
    ui::TextPainter& text = renderer->text();
    const ui::PlacedLine line = text.place(ui::layoutLine("سکه: 250 coins"), 32);
    EXPECT_TRUE(text.shapingAvailable());
    ASSERT_EQ(line.runs.size(), 4u);
    EXPECT_EQ(line.runs[0].run.text, "coins");
    EXPECT_FALSE(line.runs[0].persianFont);
    EXPECT_EQ(line.runs[2].run.text, "250");
    EXPECT_EQ(line.runs[3].run.text, "سکه: ");
    EXPECT_TRUE(line.runs[3].persianFont);
    for (std::size_t i = 1; i < line.runs.size(); ++i) {
        EXPECT_GT(line.runs[i].width, 0) << i;
        EXPECT_FLOAT_EQ(line.runs[i].x, line.runs[i - 1].x + line.runs[i - 1].width) << i;
    }
    EXPECT_FLOAT_EQ(line.width, line.runs.back().x + line.runs.back().width);

    // Joined letters take their connected forms, which are narrower than the letters
    // set one by one in their isolated forms.
    const float joined = text.place(ui::layoutLine("سکه"), 32).width;
    const float isolated = text.place(ui::layoutLine("س"), 32).width +
                           text.place(ui::layoutLine("ک"), 32).width +
                           text.place(ui::layoutLine("ه"), 32).width;
    EXPECT_LT(joined, isolated);
}

TEST_F(SdlRenderTest, SignsThePersianFontLacksAreDrawnWithTheLatinFontInPlace) {
    // The Persian fonts have no brackets: without the fallback they draw as empty boxes.
    ui::TextPainter& text = renderer->text();
    const ui::PlacedLine line = text.place(ui::layoutLine("نام (اختیاری)"), 32);
    std::string visual;
    for (const auto& run : line.runs) {
        visual += "[" + run.run.text + (run.persianFont ? "|fa]" : "|latin]");
        EXPECT_GT(run.width, 0) << run.run.text;
    }
    // Right to left: the closing bracket of the reading order stands leftmost.
    EXPECT_EQ(visual, "[)|latin][اختیاری|fa][(|latin][نام |fa]");
}

TEST_F(SdlRenderTest, SavesAFrameWithPersianTextAsPng) {
    ui::UiCanvas canvas({800, 300});
    auto& mixed = canvas.root().add<ui::Text>("Mixed", "سکه: 250 coins");
    mixed.setRect(20, 20, 760, 100);
    mixed.setFontSize(48);
    mixed.setColor({255, 255, 255, 255});
    auto& sentence = canvas.root().add<ui::Text>("Sentence", "به اندازه کافی سکه ندارید");
    sentence.setRect(20, 160, 760, 100);
    sentence.setFontSize(40);
    sentence.setColor({255, 220, 120, 255});

    renderer->clear();
    renderer->draw(canvas);
    // Kept in the test temporary folder so a person can look at it after a run.
    const std::string path = ::testing::TempDir() + "cg_ui_text_frame.png";
    ASSERT_TRUE(renderer->saveFramePng(path));
    renderer->present();

    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 800);
    EXPECT_EQ(saved->h, 300);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(saved);
    ASSERT_NE(argb, nullptr);
    // Right-aligned Persian lines: the ink is in the right part of each line's box.
    auto inkBetween = [&](int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = x0; x < x1; ++x)
                ink += ((row[x] >> 8) & 0xFF) > 150 ? 1 : 0;  // bright green channel
        }
        return ink;
    };
    EXPECT_GT(inkBetween(400, 780, 20, 120), 500);
    EXPECT_EQ(inkBetween(20, 200, 20, 120), 0);
    EXPECT_GT(inkBetween(400, 780, 160, 260), 500);
    SDL_FreeSurface(argb);
    std::printf("frame written to %s\n", path.c_str());
}

TEST_F(SdlRenderTest, MissingPictureDrawsAPlaceholderAndRealOnesDraw) {
    ui::Widget root("Root");
    root.setSize({800, 300});
    auto& missing = root.add<ui::Image>("Missing", "no/such/picture");
    missing.setRect(10, 10, 100, 60);
    auto& button = root.add<ui::Image>("Button", "ui/button");
    button.setRect(200, 10, 320, 96);
    engine::LogCapture log;
    renderer->clear();
    renderer->draw(root);

    const SDL_Color placeholder = pixel(60, 25);  // off the placeholder's diagonals
    EXPECT_GT(placeholder.r, 150);
    EXPECT_LT(placeholder.g, 60);
    EXPECT_GT(placeholder.b, 150);
    EXPECT_TRUE(log.contains("no/such/picture"));

    const SDL_Color face = pixel(360, 60);  // the button's golden face
    EXPECT_GT(face.r, 150);
    EXPECT_GT(face.g, 90);
    EXPECT_LT(face.b, 120);
}

TEST_F(SdlRenderTest, ATurnedPictureIsDrawnTurnedAboutItsCentre) {
    ui::Widget root("Root");
    root.setSize({800, 300});
    auto& bar = root.add<ui::Image>("Bar", "ui/button");
    bar.setRect(200, 130, 200, 40);  // centre (300, 150)
    const auto goldAt = [&](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.r > 150 && c.g > 90 && c.b < 120;
    };
    renderer->clear();
    renderer->draw(root);
    EXPECT_TRUE(goldAt(370, 150));
    EXPECT_FALSE(goldAt(300, 80));

    bar.setRotation(90);
    renderer->clear();
    renderer->draw(root);
    EXPECT_TRUE(goldAt(300, 80)) << "the bar now stands upright through its centre";
    EXPECT_FALSE(goldAt(370, 150));
}

TEST(AudioPlayer, AFailureToOpenIsLoggedOnceAndNeverFatal) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        engine::LogCapture log;
        ui::AudioPlayer player;
        EXPECT_FALSE(player.open());
        EXPECT_FALSE(player.open());
        EXPECT_FALSE(player.play("select"));
        EXPECT_FALSE(player.isPlaying());
        player.stop();
        EXPECT_EQ(player.clipSeconds("select"), 0);
        int noSound = 0;
        for (const std::string& line : log.lines())
            noSound += line.find("no sound") != std::string::npos ? 1 : 0;
        EXPECT_EQ(noSound, 1);
    }
    ui::useHeadlessDrivers();
}

TEST(AudioPlayer, PlaysClipsOnTheDummyDriver) {
    ui::useHeadlessDrivers();
    ui::AudioPlayer player;
    if (!player.open())
        CG_SKIP_OR_FAIL("no dummy audio driver");
    EXPECT_TRUE(player.play("select"));
    EXPECT_NEAR(player.clipSeconds("select"), 0.06, 0.01);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    engine::LogCapture log;
    EXPECT_FALSE(player.play("no-such-clip"));
    EXPECT_FALSE(player.play("no-such-clip"));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
