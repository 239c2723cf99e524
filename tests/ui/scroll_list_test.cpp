#include "ui/scroll_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "canvas_fixture.h"
#include "ui/button.h"
#include "ui/text.h"

namespace {

using ui::InputEvent;

// A list 300 x 200 at (50, 100) whose rows are 300 x 50 buttons with a label.
class ScrollListTest : public uitest::CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        list = &root().add<ui::ScrollList>("Scores");
        list->setRect(50, 100, 300, 200);
        list->setRowTemplate([] {
            auto row = std::make_unique<ui::Button>("Row");
            row->setSize({300, 50});
            row->setScale({0.5f, 0.5f});  // the list puts rows at scale 1 regardless
            row->add<ui::Text>("Name");
            return row;
        });
    }

    ui::Button& addRow(const std::string& name, int* clicks = nullptr) {
        auto& row = list->addRow<ui::Button>();
        row.find<ui::Text>("Name")->setText(name);
        if (clicks != nullptr)
            row.setOnClick([clicks] { ++*clicks; });
        return row;
    }

    ui::ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, RowsComeFromTheTemplateStackedAtScaleOne) {
    auto& first = addRow("a");
    auto& second = addRow("b");
    EXPECT_EQ(list->rowCount(), 2u);
    EXPECT_EQ(first.scale(), (ui::Vec2{1, 1}));
    EXPECT_EQ(first.screenRect(), (ui::Rect{50, 100, 300, 50}));
    EXPECT_EQ(second.screenRect(), (ui::Rect{50, 150, 300, 50}));
    list->setSpacing(10);
    EXPECT_EQ(second.screenRect().y, 160);
}

TEST_F(ScrollListTest, WithoutATemplateAddRowThrows) {
    auto& bare = root().add<ui::ScrollList>("Bare");
    EXPECT_THROW(bare.addRow(), std::logic_error);
}

TEST_F(ScrollListTest, ClearDestroysEveryRowAndNewRowsStartFromTheTop) {
    for (int i = 0; i < 6; ++i)
        addRow(std::to_string(i));
    list->setScroll(100);
    list->clear();
    EXPECT_EQ(list->rowCount(), 0u);
    EXPECT_EQ(list->scroll(), 0);  // nothing left to scroll
    auto& fresh = addRow("new");   // same frame as the clear
    EXPECT_EQ(fresh.screenRect().y, 100);
    frames(1);
    EXPECT_EQ(list->content().children().size(), 1u);  // the old rows are gone
}

TEST_F(ScrollListTest, ScrollIsClampedToTheContent) {
    for (int i = 0; i < 6; ++i)  // 300 px of rows in a 200 px viewport
        addRow(std::to_string(i));
    EXPECT_EQ(list->maxScroll(), 100);
    list->setScroll(500);
    EXPECT_EQ(list->scroll(), 100);
    EXPECT_EQ(list->rows().front()->screenRect().y, 0);
    list->setScroll(-5);
    EXPECT_EQ(list->scroll(), 0);
}

TEST_F(ScrollListTest, RowsOutsideTheViewportCannotBeClicked) {
    int hidden = 0;
    for (int i = 0; i < 4; ++i)
        addRow(std::to_string(i));
    auto& below = addRow("below", &hidden);  // at y 300..350: under the viewport
    canvas->post(InputEvent::pointerDown(below.screenRect().center()));
    canvas->post(InputEvent::pointerUp(below.screenRect().center()));
    frames(1);
    EXPECT_EQ(hidden, 0);
    list->setScroll(list->maxScroll());
    canvas->click("Scores/Content/Row");  // the first row is now scrolled out above
    const ui::Vec2 centre = below.screenRect().center();
    canvas->post(InputEvent::pointerDown(centre));
    canvas->post(InputEvent::pointerUp(centre));
    frames(1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ScrollListTest, DraggingScrollsAndCancelsTheClick) {
    int clicks = 0;
    for (int i = 0; i < 8; ++i)
        addRow(std::to_string(i), &clicks);
    canvas->post(InputEvent::pointerDown({100, 250}));
    canvas->post(InputEvent::pointerMove({100, 230}));
    canvas->post(InputEvent::pointerMove({100, 190}));
    canvas->post(InputEvent::pointerUp({100, 190}));
    frames(1);
    EXPECT_EQ(list->scroll(), 60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollListTest, WheelScrollsTheListUnderThePointer) {
    for (int i = 0; i < 8; ++i)
        addRow(std::to_string(i));
    canvas->post(InputEvent::wheelAt({100, 150}, -1));
    canvas->post(InputEvent::wheelAt({700, 150}, -1));  // not over the list
    frames(1);
    EXPECT_EQ(list->scroll(), 40);
}

TEST_F(ScrollListTest, SmoothScrollMovesAtTheGivenSpeed) {
    for (int i = 0; i < 10; ++i)
        addRow(std::to_string(i));
    list->scrollRowIntoView(4, 500);  // row 4 starts at 200
    frames(2);                        // the first frame's update runs too: 2 x 50 px
    EXPECT_NEAR(list->scroll(), 100, 1e-3);
    frames(5);
    EXPECT_EQ(list->scroll(), 200);
    EXPECT_FALSE(list->smoothScrolling());
}

TEST_F(ScrollListTest, LastRowReachesTheMarkerWhenScrolledUpToIt) {
    auto& marker = root().add<ui::Widget>("needMore");
    marker.setRect(50, 280, 300, 20);            // centre at y 290, near the viewport's bottom
    EXPECT_FALSE(list->lastRowReached(marker));  // no rows
    for (int i = 0; i < 8; ++i)                  // the last row's centre starts at 100 + 375 = 475
        addRow(std::to_string(i));
    EXPECT_FALSE(list->lastRowReached(marker));
    list->setScroll(184);  // centre at 291: one pixel short
    EXPECT_FALSE(list->lastRowReached(marker));
    list->setScroll(185);  // centre at 290: level with the marker
    EXPECT_TRUE(list->lastRowReached(marker));
    list->clear();
    EXPECT_FALSE(list->lastRowReached(marker));
}

}  // namespace
