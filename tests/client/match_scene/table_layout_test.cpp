// The table's layout in the scene as the app builds it: no seat covers another, the
// new-turn menu leaves every seat in sight and its buttons are where a tap reaches
// them, and the board's countdown stands beside the chat button.
#include <gtest/gtest.h>

#include "client/match_board/seat_frames.h"
#include "tests/client/match_scene/match_scene_rig.h"

namespace match_scene_testing {
namespace {

/// The shown seats of the table, with their card rows.
std::vector<const match_board::SeatController*> Seats(MatchScene& scene) {
    std::vector<const match_board::SeatController*> seats;
    const ui::Widget* table = scene.canvas().root().findDeep("MatchTable");
    for (const auto& child : table->children()) {
        const auto* seat = dynamic_cast<const match_board::SeatController*>(child.get());
        if (seat != nullptr && seat->shownInTree())
            seats.push_back(seat);
    }
    return seats;
}

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    const ui::Rect both = a.intersect(b);
    return both.w > 0 && both.h > 0;
}

TEST(TableLayout, NoSeatCoversAnother) {
    MatchScene scene;
    scene.client.frames(2);
    const auto seats = Seats(scene);
    ASSERT_EQ(seats.size(), 5u);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        for (std::size_t j = i + 1; j < seats.size(); ++j) {
            EXPECT_FALSE(Overlap(seats[i]->screenRect(), seats[j]->screenRect()))
                << "the seats at " << seats[i]->screenRect().x << "," << seats[i]->screenRect().y
                << " and " << seats[j]->screenRect().x << "," << seats[j]->screenRect().y;
        }
    }
}

TEST(TableLayout, TheTurnMenuCoversNoSeatAndEveryButtonTakesItsTap) {
    MatchScene scene(2);  // the local player's turn: the menu opens two seconds after the draw
    scene.client.runFor(2.1);
    ASSERT_TRUE(scene.shown("pupUpsTypes10"));
    const ui::Widget* menu = scene.canvas().root().findDeep("pupUpsTypes10");
    const ui::Rect area = menu->screenRect();

    const auto seats = Seats(scene);
    EXPECT_EQ(seats.size(), 5u);
    for (const auto* seat : seats) {
        EXPECT_FALSE(Overlap(area, seat->screenRect()))
            << "the menu covers the seat at " << seat->screenRect().x << ","
            << seat->screenRect().y;
    }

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

TEST(TableLayout, TheBoardsCountdownLeavesTheChatButtonFree) {
    MatchScene scene;
    // The first seat claims bozorgzade: every other client opens the board.
    scene.client.dispatch(protocol::code(protocol::NetMsg_Main::b2),
                          "room1|" + Records(false) + "|-1,-1,-1,-1,-1||30|0|1|0|0|10000001|0|0");
    scene.client.frames(2);
    ASSERT_TRUE(scene.shown("typeHandleGameTimer"));
    ASSERT_TRUE(scene.shown("ChatButton"));
    const ui::Widget& root = scene.canvas().root();
    EXPECT_FALSE(Overlap(root.findDeep("typeHandleGameTimer")->screenRect(),
                         root.findDeep("ChatButton")->screenRect()));
}

}  // namespace
}  // namespace match_scene_testing
