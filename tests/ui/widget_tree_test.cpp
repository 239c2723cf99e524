/*
 * Checks the widget tree without a canvas or a clock: lookup and deferred destruction, screen
 * placement, inherited scale and alpha, and which widgets a tick reaches. Each test builds a small
 * tree with add, which returns a reference to the new child, and changes it through setters.
 * Screen rectangles are then compared with values worked out by hand from the parent's rectangle.
 * Destruction has two stages: destroy hides a subtree from lookups at once, and sweepDestroyed
 * later takes it out of its parent's children.
 */
#include "ui/widget.h"

#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace {

using ui::Rect;
using ui::Vec2;
using ui::Widget;

TEST(WidgetTree, FindsByPathAndByNameAndSkipsDestroyed) {
    Widget root("Root");
    auto& panel = root.add<Widget>("Panel");
    auto& ok = panel.add<ui::Button>("Ok");
    auto& inner = panel.add<Widget>("Inner");
    auto& deepOk = inner.add<ui::Text>("Label");

    // Paths start below the widget that is asked, so the root's own name is not part of them;
    // findDeep takes a bare name and looks at any depth.
    EXPECT_EQ(root.find("Panel/Ok"), &ok);
    EXPECT_EQ(root.find<ui::Button>("Panel/Ok"), &ok);
    EXPECT_EQ(root.find<ui::Text>("Panel/Ok"), nullptr);  // wrong type
    EXPECT_EQ(root.find("Panel/Missing"), nullptr);
    EXPECT_EQ(root.find(""), nullptr);
    EXPECT_EQ(root.findDeep("Label"), &deepOk);
    EXPECT_EQ(deepOk.path(), "Panel/Inner/Label");

    inner.destroy();
    // Destroying a widget marks its descendants too, though destroy was called on the parent
    // alone.
    EXPECT_TRUE(deepOk.dying());
    EXPECT_EQ(root.find("Panel/Inner/Label"), nullptr);
    EXPECT_EQ(root.findDeep("Label"), nullptr);
    EXPECT_EQ(panel.children().size(), 2u);  // still there until the sweep
    // The references inner and deepOk must not be used after this call, which removes their
    // subtree.
    root.sweepDestroyed();
    EXPECT_EQ(panel.children().size(), 1u);
}

TEST(WidgetTree, SameNameFindsTheFirstLiveOne) {
    Widget root("Root");
    auto& first = root.add<Widget>("Row");
    auto& second = root.add<Widget>("Row");
    EXPECT_EQ(root.child("Row"), &first);
    // No sweep follows, so the first row is still among the children and the lookup itself has to
    // pass over it.
    first.destroy();
    EXPECT_EQ(root.child("Row"), &second);
}

// One row of the placement table. Anchor and pivot are fractions of the parent's and the widget's
// own size, and position is the offset in parent units from the anchor point to the pivot.
struct PlacementCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    Vec2 scale;
    Rect expected;
};

class PlacementTable : public ::testing::TestWithParam<PlacementCase> {};

// The parent sits at (100, 50), 400 x 200, under a root scaled by 2 on the x axis only
// for the last case; the other cases use scale 1.
TEST_P(PlacementTable, ScreenRect) {
    const PlacementCase& c = GetParam();
    Widget root("Root");
    root.setSize({1000, 1000});
    auto& parent = root.add<Widget>("Parent");
    parent.setRect(100, 50, 400, 200);
    auto& w = parent.add<Widget>("W");
    w.setAnchor(c.anchor);
    w.setPivot(c.pivot);
    w.setPosition(c.position);
    w.setSize(c.size);
    w.setScale(c.scale);
    // On each axis the expected edge is parent edge + anchor * parent size + position - pivot *
    // size * scale. For BottomRight, x is 100 + 400 - 10 - 50 = 440 and y is 50 + 200 - 10 - 30 =
    // 210. For ScaledAroundCentre, x is 100 + 200 - 0.5 * 100 = 250.
    EXPECT_EQ(w.screenRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementTable,
    ::testing::Values(
        PlacementCase{"TopLeft", {0, 0}, {0, 0}, {10, 20}, {50, 30}, {1, 1}, {110, 70, 50, 30}},
        PlacementCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30}, {1, 1}, {275, 135, 50, 30}},
        PlacementCase{
            "BottomRight", {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {1, 1}, {440, 210, 50, 30}},
        // Scale grows the widget around its pivot.
        PlacementCase{"ScaledAroundCentre",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {50, 30},
                      {2, 2},
                      {250, 120, 100, 60}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) {
        return std::string(param.param.label);
    });

TEST(WidgetTree, ParentScaleScalesChildOffsetsAndSizes) {
    Widget root("Root");
    auto& parent = root.add<Widget>("Parent");
    parent.setRect(100, 100, 200, 200);
    parent.setScale({0.5f, 0.5f});  // pivot at its top-left corner
    auto& child = parent.add<Widget>("Child");
    child.setRect(40, 20, 100, 60);
    EXPECT_EQ(parent.screenRect(), (Rect{100, 100, 100, 100}));
    // The child's offset is halved along with its size: 100 + 40 * 0.5 = 120 and 100 + 20 * 0.5 =
    // 110, then 100 x 60 becomes 50 x 30.
    EXPECT_EQ(child.screenRect(), (Rect{120, 110, 50, 30}));
    EXPECT_EQ(child.worldScale(), (Vec2{0.5f, 0.5f}));
}

TEST(WidgetTree, FillParentFollowsTheParentsSize) {
    Widget root("Root");
    auto& parent = root.add<Widget>("Parent");
    parent.setRect(10, 10, 300, 100);
    auto& fill = parent.add<Widget>("Fill");
    fill.setFillParent(true, 5);
    // The margin of 5 comes off both sides: 300 - 10 = 290 and 100 - 10 = 90. After the parent is
    // resized, the same sum must hold without another call on the child.
    EXPECT_EQ(fill.screenRect(), (Rect{15, 15, 290, 90}));
    parent.setSize({100, 40});
    EXPECT_EQ(fill.screenRect(), (Rect{15, 15, 90, 30}));
}

TEST(WidgetTree, AlphaMultipliesDownAndIsClamped) {
    Widget root("Root");
    auto& a = root.add<Widget>("A");
    auto& b = a.add<Widget>("B");
    a.setAlpha(0.5f);
    b.setAlpha(0.5f);
    // alpha() is the widget's own value, while effectiveAlpha() multiplies in its ancestors': 0.5
    // * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(b.effectiveAlpha(), 0.25f);
    b.setAlpha(3);
    EXPECT_FLOAT_EQ(b.alpha(), 1);
    b.setAlpha(-1);
    EXPECT_FLOAT_EQ(b.alpha(), 0);
}

TEST(WidgetTree, InactiveSubtreesDoNotUpdate) {
    // Counts the ticks that reach a widget two levels below the root, so a parent's state decides
    // whether the count grows.
    struct Counter : Widget {
        using Widget::Widget;
        void update(double) override { ++ticks; }
        int ticks = 0;
    };
    Widget root("Root");
    auto& parent = root.add<Widget>("Parent");
    auto& counter = parent.add<Counter>("Counter");
    root.tick(0.1);
    parent.setActive(false);
    root.tick(0.1);
    // Two ticks have run, but the second found the parent inactive and skipped its subtree.
    EXPECT_EQ(counter.ticks, 1);
    EXPECT_FALSE(counter.activeInTree());
    // A hidden widget keeps updating (its timers run) but is not shown.
    parent.setActive(true);
    parent.setVisible(false);
    root.tick(0.1);
    EXPECT_EQ(counter.ticks, 2);
    EXPECT_FALSE(counter.shownInTree());
}

}  // namespace
