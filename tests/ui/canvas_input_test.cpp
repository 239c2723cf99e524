/*
 * Drives a canvas with pointer and key input and checks which widget reacts. Input from click,
 * post, type and pressKey is queued and handled when a frame runs, so the tests queue first, call
 * frames() and then look at the result. The cases go from lookup by name and the hit test to
 * focus, dragging, and handlers that remove their own widget or scene. Handlers write to locals of
 * the test, which must therefore live until the last frame has run.
 */
#include "ui/ui_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/pop_up.h"
#include "ui/slider.h"
#include "ui/toggle.h"

namespace {

using ui::InputEvent;
using ui::Key;

class CanvasInputTest : public uitest::CanvasTest {
  protected:
    // Keeps the raw counter pointer in the click handler, so the counter must outlive the frames
    // that follow. A button placed at (10, 10) reaches to (110, 50) and has its centre at (60,
    // 30).
    ui::Button& button(const char* name, float x, float y, int* clicks) {
        auto& b = root().add<ui::Button>(name);
        b.setRect(x, y, 100, 40);
        b.setOnClick([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(CanvasInputTest, ClickByNameReachesTheButton) {
    int clicks = 0;
    button("Ok", 10, 10, &clicks);
    ASSERT_TRUE(canvas->click("Ok"));
    EXPECT_EQ(clicks, 0);  // queued until the frame
    frames(1);
    EXPECT_EQ(clicks, 1);
    // The result is known at once, before a frame runs: it says whether a target was found, not
    // whether the click has landed.
    EXPECT_FALSE(canvas->click("Nothing"));
}

TEST_F(CanvasInputTest, ClickByBareNameFindsANestedWidget) {
    int clicks = 0;
    auto& panel = root().add<ui::Widget>("Panel");
    panel.setRect(100, 100, 400, 300);
    auto& ok = panel.add<ui::Button>("Ok");
    ok.setRect(10, 10, 100, 40);
    ok.setOnClick([&] { ++clicks; });
    EXPECT_TRUE(canvas->click("Ok"));
    EXPECT_TRUE(canvas->click("Panel/Ok"));
    EXPECT_FALSE(canvas->click("Other/Ok"));  // a wrong path is not rescued by the name
    frames(1);
    // The bare name and the full path each queued a click on the same button; the wrong path
    // queued none.
    EXPECT_EQ(clicks, 2);
}

struct BlockedCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // as arguments.
    void (*block)(ui::Widget& root, ui::Button& button);
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BlockedClick : public CanvasInputTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedClick, DoesNotReachTheButton) {
    int clicks = 0;
    auto& b = button("Ok", 10, 10, &clicks);
    // Aim first, then block: the click goes through the hit test when the frame runs.
    const ui::Vec2 centre = b.screenRect().center();
    GetParam().block(root(), b);
    canvas->post(InputEvent::pointerDown(centre));
    canvas->post(InputEvent::pointerUp(centre));
    frames(1);
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedClick,
    ::testing::Values(
        BlockedCase{"NotInteractable",
                    [](ui::Widget&, ui::Button& b) { b.setInteractable(false); }},
        BlockedCase{"Inactive", [](ui::Widget&, ui::Button& b) { b.setActive(false); }},
        BlockedCase{"Hidden", [](ui::Widget&, ui::Button& b) { b.setVisible(false); }},
        BlockedCase{"CoveredByOpenPopUp",
                    [](ui::Widget& root, ui::Button&) {
                        // Added after the button, so it lies on top, and it has to be opened
                        // because a pop-up starts closed.
                        auto& popUp = root.add<ui::PopUp>("Dialog");
                        popUp.setRect(0, 0, 800, 600);
                        popUp.open();
                    }},
        BlockedCase{"CoveredByBlockingImage",
                    [](ui::Widget& root, ui::Button&) {
                        auto& shade = root.add<ui::Image>("Shade");
                        shade.setRect(0, 0, 800, 600);
                        // The image needs this flag to stop the click; without it an image of the
                        // same size lets the click through, as the next test shows.
                        shade.setBlocksPointer(true);
                    }}),
    [](const ::testing::TestParamInfo<BlockedCase>& param) {
        return std::string(param.param.label);
    });

TEST_F(CanvasInputTest, PlainImageOnTopLetsTheClickThrough) {
    int clicks = 0;
    button("Ok", 10, 10, &clicks);
    root().add<ui::Image>("Decoration").setRect(0, 0, 800, 600);  // no pointer handler
    canvas->click("Ok");
    frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInputTest, PressAndReleaseOnDifferentWidgetsIsNoClick) {
    int a = 0;
    int b = 0;
    button("A", 10, 10, &a);
    button("B", 200, 10, &b);
    // A covers x from 10 to 110 and B from 200 to 300, so the press lands in A and the release in
    // B. Neither of them may count a click.
    canvas->post(InputEvent::pointerDown({50, 30}));
    canvas->post(InputEvent::pointerUp({250, 30}));
    frames(1);
    EXPECT_EQ(a + b, 0);
}

TEST_F(CanvasInputTest, ButtonMayDestroyItselfFromItsClick) {
    int clicks = 0;
    auto& b = button("Once", 10, 10, &clicks);
    // Replaces the counting handler set by button(). Destroying the widget is the handler's last
    // step, so nothing after it uses b.
    b.setOnClick([&b, &clicks] {
        ++clicks;
        b.destroy();
    });
    canvas->click("Once");
    canvas->click("Once");  // aimed while it was there; lands on nothing
    frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(root().find("Once"), nullptr);
    EXPECT_TRUE(root().children().empty());
}

TEST_F(CanvasInputTest, ClickThatLoadsASceneIsDeferredToTheEndOfTheFrame) {
    int clicks = 0;
    auto& b = button("Next", 10, 10, &clicks);
    // Replaces the counting handler; the scene change is asked for while the canvas is still
    // handling the click.
    b.setOnClick([this] { engine.loadScene("other"); });
    canvas->click("Next");
    frames(1);  // the canvas is deleted after its update, not inside it
    EXPECT_EQ(engine.activeScene().name(), "other");
}

TEST_F(CanvasInputTest, EscapeIsTheBackEventOncePerPress) {
    int backs = 0;
    canvas->setOnBack([&] { ++backs; });
    canvas->post(InputEvent::keyDown(Key::Escape));
    // No key-up lies between the two key-downs, so the second one belongs to the same press and
    // adds no back event.
    canvas->post(InputEvent::keyDown(Key::Escape));  // key repeat
    frames(1);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(canvas->keyHeld(Key::Escape));
    // The release must come first, or the next press would count as a repeat. pressKey sends the
    // key down and up again, which is why it is no longer held after the frame.
    canvas->post(InputEvent::keyUp(Key::Escape));
    canvas->pressKey(Key::Escape);
    frames(1);
    EXPECT_EQ(backs, 2);
    EXPECT_FALSE(canvas->keyHeld(Key::Escape));
}

TEST_F(CanvasInputTest, TypingGoesToTheFocusedFieldAndEnterEndsTheEdit) {
    auto& phone = root().add<ui::InputField>("Phone");
    phone.setRect(10, 10, 300, 50);
    auto& name = root().add<ui::InputField>("Name");
    name.setRect(10, 100, 300, 50);
    std::vector<std::string> ended;
    // Only the phone field records its end of edit, so the Enter in the name field adds nothing to
    // the list.
    phone.setOnEndEdit([&](const std::string& t) { ended.push_back(t); });

    // Events are handled in the order they were queued: this text comes before the click that
    // gives focus and is lost, while "0912" comes after it and loses its last digit to Backspace,
    // leaving "091".
    canvas->type("lost");  // nothing focused yet
    canvas->click("Phone");
    canvas->type("0912");
    canvas->pressKey(Key::Backspace);
    frames(1);
    EXPECT_EQ(phone.text(), "091");
    EXPECT_TRUE(phone.focused());
    EXPECT_EQ(name.text(), "");

    canvas->click("Name");  // focus moves: the phone's edit ends
    canvas->type("علی");
    canvas->pressKey(Key::Enter);
    frames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"091"}));
    EXPECT_EQ(name.text(), "علی");
    EXPECT_EQ(canvas->focusedField(), nullptr);
}

TEST_F(CanvasInputTest, FocusIsDroppedWhenTheFieldIsDestroyedOrSwitchedOff) {
    auto& field = root().add<ui::InputField>("Code");
    field.setRect(10, 10, 300, 50);
    canvas->click("Code");
    frames(1);
    ASSERT_EQ(canvas->focusedField(), &field);
    field.destroy();
    frames(1);  // swept: the canvas must not keep a dangling focus
    EXPECT_EQ(canvas->focusedField(), nullptr);
    // Typing with no focused field must do no harm, even just after the field that had the focus
    // is gone.
    canvas->type("x");
    frames(1);

    auto& other = root().add<ui::InputField>("Other");
    other.setRect(10, 10, 300, 50);
    canvas->click("Other");
    frames(1);
    // The field still has the focus when it is switched off; the next frame must drop both the
    // focus and the typed letter.
    other.setActive(false);
    canvas->type("y");
    frames(1);
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(canvas->focusedField(), nullptr);
}

TEST_F(CanvasInputTest, DraggingASliderSetsItsValue) {
    auto& slider = root().add<ui::Slider>("Volume");
    slider.setRect(100, 100, 200, 20);
    slider.setRange(0, 10);
    canvas->post(InputEvent::pointerDown({150, 110}));
    frames(1);
    // The press alone sets the value: x 150 is 50 into a width of 200, a quarter of the range 0 to
    // 10, which gives 2.5.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    // The slider ends at x 300, so this also shows that a drag keeps hold of it once the pointer
    // has left its rectangle.
    canvas->post(InputEvent::pointerMove({400, 110}));  // past the end: clamped
    canvas->post(InputEvent::pointerUp({400, 110}));
    frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 10);
}

TEST_F(CanvasInputTest, ToggleFlipsOnClick) {
    auto& toggle = root().add<ui::Toggle>("Music");
    toggle.setRect(10, 10, 40, 40);
    std::vector<bool> seen;
    toggle.setOnValueChanged([&](bool on) { seen.push_back(on); });
    canvas->click("Music");
    canvas->click("Music");
    frames(1);
    // Both clicks are handled in one frame and each is reported: off to on, then on to off.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(CanvasInputTest, PointerHandlersMakeAnyWidgetAPressTarget) {
    auto& pad = root().add<ui::Widget>("Pad");
    pad.setRect(0, 0, 100, 100);
    std::vector<std::string> events;
    // A bare Widget becomes a target through these handlers alone, and a click by name reaches it
    // as a press followed by a release.
    pad.setOnPointerDown([&](ui::Vec2) { events.push_back("down"); });
    pad.setOnPointerUp([&](ui::Vec2) { events.push_back("up"); });
    canvas->click("Pad");
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
