// A UiCanvas in a running engine on fake clocks: each `frames(n)` advances n frames of
// `kStep` seconds, so tweens and toasts land on exact, repeatable values.
#pragma once

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "tests/support/engine_driver.h"
#include "ui/ui_canvas.h"

namespace uitest {

class CanvasTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 0.1;

    void SetUp() override {
        engine.registerScene("screen", [this](engine::Scene& scene) {
            canvas = &scene.add<ui::UiCanvas>(ui::Vec2{800, 600});
        });
        engine.loadScene("screen");
        ASSERT_NE(canvas, nullptr);
    }

    void frames(int count) { driver.frames(count); }

    ui::Widget& root() { return canvas->root(); }

    engine::FakeFrameClock clock{kStep};
    engine::FakeUnixClock unixClock;
    engine::Engine engine{clock, unixClock, 7};
    testing_support::FrameDriver driver{clock, [this] { engine.frame(); }};
    ui::UiCanvas* canvas = nullptr;
};

}  // namespace uitest
