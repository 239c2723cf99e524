/*
 * Takes a timed UI script from its text to its effect. The parsing tests read a script from an
 * in-memory stream and compare the resulting steps or the error message. The running tests hand
 * parsed steps to a runner together with a clock value, post the input it produces to a canvas,
 * let one frame pass and then look at the click count, the field's text and the returned result.
 * Within each script the clock only moves forward.
 */
#include "ui/screen_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/ui/canvas_fixture.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace {

using Verb = ui::ScriptStep::Verb;

std::vector<ui::ScriptStep> parse(const std::string& text) {
    std::istringstream in(text);
    return ui::ParseScreenScript(in);
}

TEST(ScreenScriptParse, ReadsEachVerbAndSkipsCommentsAndBlanks) {
    const auto steps = parse(
        "# reach the shop\n"
        "\n"
        "  1.5 tap Shop \n"
        "2 type ۰۹۱۲ 345\n"
        "2 key enter\n"
        "3 shot /tmp/a b.png\n"
        "4 quit\n");
    // Spaces at the ends of an argument go and those inside stay: "  1.5 tap Shop " gives "Shop",
    // "/tmp/a b.png" stays whole. Two steps may share a time, as both at 2 do.
    const std::vector<ui::ScriptStep> expected = {
        {1.5, Verb::Tap, "Shop", ui::Key::Other}, {2, Verb::Type, "۰۹۱۲ 345", ui::Key::Other},
        {2, Verb::Key, "enter", ui::Key::Enter},  {3, Verb::Shot, "/tmp/a b.png", ui::Key::Other},
        {4, Verb::Quit, "", ui::Key::Other},
    };
    EXPECT_EQ(steps, expected);
}

TEST(ScreenScriptParse, RefusesLinesThatDoNotReadNamingTheLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Each `why` is a fragment of the message. "nan" needs its own case because every ordered
    // comparison with NaN is false, so a bare "less than zero" check would let it through.
    const Case cases[] = {
        {"x tap Shop", "line 1: \"x\" is not a time"},
        {"-1 tap Shop", "is not a time"},
        {"nan tap Shop", "is not a time"},
        {"1s tap Shop", "is not a time"},
        {"1 press Shop", "unknown step \"press\""},
        {"1 tap", "\"tap\" needs an argument"},
        {"1 shot", "\"shot\" needs an argument"},
        {"1 key space", "unknown key \"space\""},
        {"1 quit now", "takes no argument"},
        {"2 tap A\n1 tap B", "line 2: its time comes before"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ui::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos)
                << c.text << " → " << e.what();
        }
    }
}

TEST(ScreenScriptParse, AMissingFileIsAScriptError) {
    EXPECT_THROW(ui::LoadScreenScript("/nonexistent/script.txt"), ui::ScriptError);
}

class ScreenScriptRun : public uitest::CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        auto& ok = root().add<ui::Button>("Ok");
        ok.setRect(10, 10, 100, 40);
        // Both buttons raise the same counter, so a tap that reached the hidden one would show up
        // as a second click.
        ok.setOnClick([this] { ++clicks; });
        auto& hidden = root().add<ui::Button>("Hidden");
        hidden.setRect(200, 10, 100, 40);
        hidden.setOnClick([this] { ++clicks; });
        hidden.setVisible(false);
        field = &root().add<ui::InputField>("Phone");
        field->setRect(10, 100, 200, 40);
    }

    ui::ScreenScript::Due run(ui::ScreenScript& script, double now) {
        // Straight to the one canvas, as a window's input would go.
        auto due = script.runDue(
            now, {canvas},
            [](const ui::InputEvent& event, const auto& screens) { screens.front()->post(event); });
        frames(1);
        return due;
    }

    int clicks = 0;
    ui::InputField* field = nullptr;
};

TEST_F(ScreenScriptRun, StepsRunWhenTheirTimeComesThroughTheCanvasInput) {
    ui::ScreenScript script(
        parse("1 tap Ok\n"
              "1 tap Hidden\n"
              "2 tap Phone\n"
              "2.5 type 0912\n"
              "3 shot a.png\n"
              "3 shot b.png\n"
              "9 quit\n"));
    auto due = run(script, 0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(due.quit);

    due = run(script, 1.0);
    EXPECT_EQ(clicks, 1) << "a hidden widget cannot be tapped, as with a finger";

    // The type step names no widget, so the tap on Phone has to run first for "0912" to land in
    // that field.
    run(script, 2.0);
    run(script, 2.5);
    EXPECT_EQ(field->text(), "0912");

    // Both shots are due at 3 and come back from one call in script order. Quit stays false
    // because the step at 9 is still waiting.
    due = run(script, 3.0);
    EXPECT_EQ(due.screenshots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_FALSE(due.quit);

    due = run(script, 9.0);
    EXPECT_TRUE(due.quit);
    EXPECT_TRUE(script.finished());
}

TEST_F(ScreenScriptRun, TheLastStepEndsTheRunAndQuitStopsAtOnce) {
    ui::ScreenScript shot(parse("1 shot a.png\n"));
    EXPECT_TRUE(run(shot, 1.0).quit);

    // At time 5 both steps are due in the same call, so the quit at 1 has to hold back the tap at
    // 2.
    ui::ScreenScript early(parse("1 quit\n2 tap Ok\n"));
    EXPECT_TRUE(run(early, 5.0).quit);
    EXPECT_EQ(clicks, 0) << "nothing after quit runs";
}

}  // namespace
