#include <gtest/gtest.h>

#include "client/match_board/hold_button.h"
#include "engine/engine.h"
#include "ui/ui_canvas.h"

namespace match_board {
namespace {

// Holding slides the panel to its held height in 0.2 s; releasing slides it back.
TEST(HoldButton, SlidesItsPanelWhileHeldAndBackAfterTheRelease) {
    struct Case {
        const char* name;
        float held, released;
    };
    for (const Case c : {Case{"Guid", 0, 4000}, Case{"MyButton", 2000, 0}}) {
        engine::FakeFrameClock clock(0.05);
        engine::FakeUnixClock unix;
        engine::Engine engine(clock, unix, 1);
        auto& canvas = engine.activeScene().add<ui::UiCanvas>();
        auto& panel = canvas.root().add<ui::Widget>("Panel");
        panel.setPosition({0, c.released});
        auto& button =
            canvas.root().add<HoldButton>(c.name, "ui/button", panel, c.held, c.released);
        button.setRect(10, 10, 100, 60);
        engine.frame();
        canvas.post(ui::InputEvent::pointerDown({60, 40}));
        for (int i = 0; i < 6; ++i)
            engine.frame();
        EXPECT_TRUE(button.held()) << c.name;
        EXPECT_FLOAT_EQ(panel.position().y, c.held) << c.name;
        canvas.post(ui::InputEvent::pointerUp({60, 40}));
        engine.frame();
        engine.frame();
        EXPECT_FALSE(button.held());
        EXPECT_NE(panel.position().y, c.released) << "on its way, not there yet";
        for (int i = 0; i < 5; ++i)
            engine.frame();
        EXPECT_FLOAT_EQ(panel.position().y, c.released) << c.name;
    }
}

}  // namespace
}  // namespace match_board
