// Texts that fit their width: a line wider than its rectangle is drawn smaller, down to
// a floor, and cut at the rectangle's sides; a line that fits keeps its size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdl_fixture.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace {

using uitest::SdlRenderTest;
using uitest::underCi;

constexpr int kSize = 28;
// A new account's name and the longest a name may be.
constexpr const char* kDefaultName = "بازیکن_1798419358";
constexpr const char* kLongestName = "بازیکن_9999999999999";
constexpr const char* kFarTooLong = "12345678901234567890123456789012345678901234567890";

TEST_F(SdlRenderTest, ALineIsDrawnAtTheLargestSizeThatFitsAndNeverBelowTheFloor) {
    ui::TextPainter& text = renderer->text();
    const int floor = static_cast<int>(std::ceil(kSize * ui::kFitFloor));
    struct Case {
        const char* line;
        float width;
        bool shrinks;
        bool fitsAtFloor;
    } cases[] = {
        {"سارا", 200, false, true},      {kDefaultName, 200, true, true},
        {kLongestName, 200, true, true}, {kFarTooLong, 200, true, false},
        {kDefaultName, 0, true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        const ui::LineLayout line = ui::layoutLine(k.line);
        const int size = text.fitSize(line, kSize, k.width);
        const float width = text.place(line, size).width;
        EXPECT_GE(size, floor);
        EXPECT_LE(size, kSize);
        if (!k.shrinks) {
            EXPECT_EQ(size, kSize);
            continue;
        }
        EXPECT_LT(size, kSize);
        EXPECT_GT(text.place(line, kSize).width, k.width);
        if (!k.fitsAtFloor) {
            EXPECT_EQ(size, floor);
            EXPECT_GT(width, k.width);
            continue;
        }
        // The largest size that fits: one point more would not.
        EXPECT_LE(width, k.width);
        EXPECT_GT(text.place(line, size + 1).width, k.width);
    }
}

TEST_F(SdlRenderTest, AFittedLineDrawsOnlyInsideItsRectangleAndAShortOneKeepsItsSize) {
    constexpr ui::Rect kBox{300, 100, 200, 50};
    struct Drawn {
        int inside = 0;
        int outside = 0;
    };
    // Bright pixels in the band of rows around the box, inside its sides and outside.
    auto drawAndCount = [&](const char* line, ui::TextOverflow overflow, ui::TextAlign align) {
        ui::Widget root("Root");
        root.setSize({800, 300});
        auto& label = root.add<ui::Text>("Label", line);
        label.setRect(kBox.x, kBox.y, kBox.w, kBox.h);
        label.setFontSize(kSize);
        label.setColor({255, 255, 255, 255});
        label.setAlignment(align);
        label.setOverflow(overflow);
        renderer->clear();
        renderer->draw(root);
        const SDL_Rect band{0, 60, 800, 130};
        std::vector<Uint32> pixels(static_cast<std::size_t>(band.w * band.h));
        EXPECT_EQ(SDL_RenderReadPixels(video->renderer(), &band, SDL_PIXELFORMAT_ARGB8888,
                                       pixels.data(), band.w * 4),
                  0);
        Drawn drawn;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (((pixels[i] >> 8) & 0xFF) <= 150)  // bright green channel: the white text
                continue;
            const auto x = static_cast<float>(i % static_cast<std::size_t>(band.w));
            const bool in = x >= kBox.x && x < kBox.x + kBox.w;
            (in ? drawn.inside : drawn.outside) += 1;
        }
        renderer->present();
        return drawn;
    };
    for (const ui::TextAlign align :
         {ui::TextAlign::Right, ui::TextAlign::Center, ui::TextAlign::Left}) {
        SCOPED_TRACE(static_cast<int>(align));
        for (const char* line : {kDefaultName, kFarTooLong}) {
            SCOPED_TRACE(line);
            // The same line left to overflow runs past the box: the check sees it.
            EXPECT_GT(drawAndCount(line, ui::TextOverflow::Overflow, align).outside, 0);
            const Drawn fitted = drawAndCount(line, ui::TextOverflow::FitWidth, align);
            EXPECT_EQ(fitted.outside, 0);
            EXPECT_GT(fitted.inside, 100);
        }
        const Drawn shortFitted = drawAndCount("سارا", ui::TextOverflow::FitWidth, align);
        const Drawn shortAsIs = drawAndCount("سارا", ui::TextOverflow::Overflow, align);
        EXPECT_EQ(shortFitted.inside, shortAsIs.inside);
        EXPECT_EQ(shortFitted.outside, 0);
    }
}

}  // namespace
