// The signature of what a frame draws: equal for frames that look the same, different
// for every change the renderer would show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ui/canvas_fixture.h"
#include "ui/button.h"
#include "ui/draw_signature.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/toggle.h"

namespace {

// Puts one widget of each tested kind on the canvas, in rectangles that do not overlap. The tests
// change them through the pointers below, which are set anew for each test.
class DrawSignatureTest : public uitest::CanvasTest {
  protected:
    void SetUp() override {
        // Must run first: it loads the scene that creates the canvas, and root() goes through that
        // canvas.
        CanvasTest::SetUp();
        label = &root().add<ui::Text>("label", "سلام");
        label->setRect(10, 10, 200, 40);
        picture = &root().add<ui::Image>("picture", "ui/panel");
        picture->setRect(10, 60, 200, 100);
        field = &root().add<ui::InputField>("field");
        field->setRect(10, 170, 200, 40);
        slider = &root().add<ui::Slider>("slider");
        slider->setRect(10, 220, 200, 20);
        toggle = &root().add<ui::Toggle>("toggle");
        toggle->setRect(10, 250, 20, 20);
        button = &root().add<ui::Button>("button", "ui/button");
        button->setRect(300, 10, 100, 40);
    }
    // Computed afresh on each call from the widgets as they are now, for a window of 800 by 600.
    std::uint64_t signature() { return ui::DrawSignature({canvas}, {800, 600}); }

    ui::Text* label = nullptr;
    ui::Image* picture = nullptr;
    ui::InputField* field = nullptr;
    ui::Slider* slider = nullptr;
    ui::Toggle* toggle = nullptr;
    ui::Button* button = nullptr;
};

TEST_F(DrawSignatureTest, StaysForIdleFramesAndChangesWithWhatIsShown) {
    const std::uint64_t idle = signature();
    frames(5);
    EXPECT_EQ(signature(), idle) << "an idle frame must not count as a change";

    // The cases run in order on the same widgets and are not undone, so the changes add up. Each
    // one must therefore differ from the state the earlier ones left, and a case that alters a
    // widget has to stand before the one that hides it.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"text", [&] { label->setText("خداحافظ"); }},
        {"text colour",
         [&] {
             label->setColor({1, 2, 3, 255});
         }},
        {"font size", [&] { label->setFontSize(40); }},
        {"fitted to its width", [&] { label->setOverflow(ui::TextOverflow::FitWidth); }},
        {"picture", [&] { picture->setPictureKey("ui/toast"); }},
        {"tint",
         [&] {
             picture->setTint({10, 10, 10, 255});
         }},
        {"turned", [&] { picture->setRotation(45); }},
        {"moved", [&] { picture->setRect(11, 60, 200, 100); }},
        {"fading", [&] { picture->setAlpha(0.5f); }},
        {"typed", [&] { field->setText("12"); }},
        {"focused", [&] { field->setFocused(true); }},
        {"slider", [&] { slider->setValue(0.5f); }},
        {"toggle", [&] { toggle->setOn(true); }},
        {"button off", [&] { button->setInteractable(false); }},
        {"new widget", [&] { root().add<ui::Text>("more", "x").setRect(0, 0, 5, 5); }},
        // Last: what a hidden widget changes afterwards no longer shows.
        {"hidden", [&] { picture->setVisible(false); }},
        {"inactive", [&] { field->setActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Taken again for each case, so a case is compared with the state just before it and not
        // with the idle frame.
        const std::uint64_t before = signature();
        c.apply();
        EXPECT_NE(signature(), before);
    }
    // The widgets are the same in both; only the window size passed in differs.
    EXPECT_NE(ui::DrawSignature({canvas}, {1600, 900}), signature()) << "a resized window";
}

TEST_F(DrawSignatureTest, ATweenChangesEveryFrameUntilItEnds) {
    // The fade lasts 0.3 s, which is three frames of 0.1 s, so each of the three frames in the
    // loop must differ from the one before.
    picture->tweenAlpha(0, 0.3);
    std::uint64_t last = signature();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_NE(signature(), last) << "frame " << i;
        last = signature();
    }
    // Two spare frames make sure that the fade is over before the settled signature is taken.
    frames(2);
    const std::uint64_t settled = signature();
    frames(3);
    EXPECT_EQ(signature(), settled);
}

}  // namespace
