/*
 * Presses and releases a HoldButton through posted pointer events and counts frames to see where
 * its panel stands.
 */
#include <gtest/gtest.h>

#include "client/match_board/hold_button.h"
#include "tests/support/engine_driver.h"
#include "ui/ui_canvas.h"

namespace match_board {
namespace {

// Holding slides the panel to its held height in 0.2 s; releasing slides it back.
TEST(HoldButton, SlidesItsPanelWhileHeldAndBackAfterTheRelease) {
    struct Case {
        const char* name;
        float held, released;
    };
    // The two rows slide in opposite directions, so neither height can be built in. At 0.05 s a
    // frame, a 0.2 s slide takes four frames: six are enough to arrive, two after the release
    // leave the panel midway, and five more bring it back.
    for (const Case c : {Case{"Guid", 0, 4000}, Case{"MyButton", 2000, 0}}) {
        testing_support::FakeEngine fake(0.05, 1);
        auto& canvas = fake.engine.activeScene().add<ui::UiCanvas>();
        auto& panel = canvas.root().add<ui::Widget>("Panel");
        panel.setPosition({0, c.released});
        auto& button =
            canvas.root().add<HoldButton>(c.name, "ui/button", panel, c.held, c.released);
        button.setRect(10, 10, 100, 60);
        fake.frames();
        canvas.post(ui::InputEvent::pointerDown({60, 40}));
        fake.frames(6);
        EXPECT_TRUE(button.held()) << c.name;
        EXPECT_FLOAT_EQ(panel.position().y, c.held) << c.name;
        canvas.post(ui::InputEvent::pointerUp({60, 40}));
        fake.frames(2);
        EXPECT_FALSE(button.held());
        EXPECT_NE(panel.position().y, c.released) << "on its way, not there yet";
        fake.frames(5);
        EXPECT_FLOAT_EQ(panel.position().y, c.released) << c.name;
    }
}

}  // namespace
}  // namespace match_board
