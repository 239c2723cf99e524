// The new-turn menu in the scene as the app builds it: it leaves every seat in sight,
// and its buttons are where a tap reaches them; the board's countdown beside the chat
// button.
#include <gtest/gtest.h>

#include "client/match_board/seat_frames.h"
#include "tests/client/match_scene/match_scene_rig.h"

namespace match_scene_testing {
namespace {

TEST(TurnMenu, CoversNoSeatAndEveryButtonTakesItsTap) {
    MatchScene scene(2);  // the local player's turn: the menu opens two seconds after the draw
    scene.client.runFor(2.1);
    ASSERT_TRUE(scene.shown("pupUpsTypes10"));
    const ui::Widget* menu = scene.canvas().root().findDeep("pupUpsTypes10");
    const ui::Rect area = menu->screenRect();

    const ui::Widget* table = scene.canvas().root().findDeep("MatchTable");
    ASSERT_NE(table, nullptr);
    int seats = 0;
    for (const auto& child : table->children()) {
        const auto* seat = dynamic_cast<const match_board::SeatController*>(child.get());
        if (seat == nullptr || !seat->shownInTree())
            continue;
        ++seats;
        const ui::Rect covered = area.intersect(seat->screenRect());
        EXPECT_TRUE(covered.w <= 0 || covered.h <= 0)
            << "the menu covers the seat at " << seat->screenRect().x << ","
            << seat->screenRect().y;
    }
    EXPECT_EQ(seats, 5);

    // A tap on the one-coin button, the first of the menu, is the menu's own.
    scene.client.clearSent();
    ASSERT_TRUE(scene.canvas().click(menu->findDeep("Btn0")->path()));
    scene.client.frames(2);
    const auto sent = scene.client.sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].oprator, protocol::code(protocol::NetMsg_Main::coin1));
    for (const auto& child : menu->children()) {
        const ui::Rect inside = area.intersect(child->screenRect());
        EXPECT_EQ(inside, child->screenRect()) << child->name() << " leaves the menu";
    }
}

TEST(DecisionBoard, ItsCountdownLeavesTheChatButtonFree) {
    MatchScene scene;
    // The first seat claims bozorgzade: every other client opens the board.
    scene.client.dispatch(protocol::code(protocol::NetMsg_Main::b2),
                          "room1|" + Records(false) + "|-1,-1,-1,-1,-1||30|0|1|0|0|10000001|0|0");
    scene.client.frames(2);
    ASSERT_TRUE(scene.shown("typeHandleGameTimer"));
    ASSERT_TRUE(scene.shown("ChatButton"));
    const ui::Widget& root = scene.canvas().root();
    const ui::Rect both = root.findDeep("typeHandleGameTimer")
                              ->screenRect()
                              .intersect(root.findDeep("ChatButton")->screenRect());
    EXPECT_TRUE(both.w <= 0 || both.h <= 0);
}

}  // namespace
}  // namespace match_scene_testing
