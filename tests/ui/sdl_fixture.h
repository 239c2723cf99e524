// A headless SDL window and renderer for drawing tests (offscreen video, dummy audio).
// Every test using it is skipped when SDL cannot start that way or its fonts are
// missing; under CI (the variable CI is set) each of those fails instead, so a broken
// build machine cannot pass by skipping.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "ui/sdl_renderer.h"
#include "ui/sdl_text.h"
#include "ui/sdl_video.h"

namespace uitest {

inline bool underCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

// Skips the test, or fails it under CI; either way the test ends here.
#define CG_SKIP_OR_FAIL(reason)     \
    do {                            \
        if (underCi())              \
            GTEST_FAIL() << reason; \
        GTEST_SKIP() << reason;     \
    } while (false)

class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        try {
            video = std::make_unique<ui::SdlVideo>(ui::VideoOptions{true, 800, 300, "test"});
        } catch (const std::runtime_error& e) {
            CG_SKIP_OR_FAIL("SDL cannot start headless here: " << e.what());
        }
        renderer = std::make_unique<ui::SdlRenderer>(video->renderer());
        if (renderer->text().fonts().persian.empty() || renderer->text().fonts().latin.empty())
            CG_SKIP_OR_FAIL("fonts-noto-core and fonts-dejavu-core are not installed");
    }
    void TearDown() override {
        renderer.reset();
        video.reset();
    }

    SDL_Color pixel(int x, int y) {
        Uint32 value = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(
            SDL_RenderReadPixels(video->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &value, 4), 0);
        return {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
                static_cast<Uint8>(value), static_cast<Uint8>(value >> 24)};
    }

    std::unique_ptr<ui::SdlVideo> video;
    std::unique_ptr<ui::SdlRenderer> renderer;
};

}  // namespace uitest
