// The card-loss prompt in the match scene as the app builds it: the board asks for a
// card with its card-loss panel, and the own cards to pick from lie on that panel,
// above the board, where a tap reaches them.
#include <gtest/gtest.h>

#include "tests/client/match_scene/match_scene_rig.h"

namespace match_scene_testing {
namespace {

using protocol::NetMsg_Main;

TEST(CardLossPrompt, TheOwnCardsShowOnTheBoardsLossPanelAndATapSendsTheOne) {
    MatchScene scene;
    ASSERT_NE(match::GameManager::Instance(), nullptr);
    EXPECT_FALSE(scene.shown("LossPicker"));
    // The target of a killer claim accepted: its client owes a card.
    const std::string accepted =
        "room1|" + Records(false) + "|-1,-1,-1,-1,-1||30|0|1|" + kMe + "|0|10000001|0|0";
    scene.client.dispatch(protocol::code(NetMsg_Main::a2_ok), accepted);
    scene.client.runFor(1);
    ASSERT_TRUE(scene.shown("popUp12"));
    EXPECT_TRUE(scene.shown("DeleteOneCart"));
    ASSERT_TRUE(scene.shown("LossPicker")) << "the cards to pick from are not on the board";

    scene.client.clearSent();
    const ui::Widget* card = scene.canvas().root().findDeep("Cart10");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(scene.canvas().click(card->path()));
    scene.client.frames(2);
    const auto sent = scene.client.sentMessages();
    ASSERT_EQ(sent.size(), 1u) << "the tap did not reach the card";
    EXPECT_EQ(sent[0].oprator, protocol::code(NetMsg_Main::a2_accept));
    EXPECT_EQ(sent[0].data.value_or(""), std::string("room1,") + kMe + ",10");
    // The board waits for the others; the picker goes with the panel.
    EXPECT_TRUE(scene.shown("Wait"));
    EXPECT_FALSE(scene.shown("LossPicker"));
}

TEST(CardLossPrompt, ThePickerStaysOffTheTableOnceTheBoardIsGone) {
    MatchScene scene;
    const std::string accepted =
        "room1|" + Records(false) + "|-1,-1,-1,-1,-1||30|0|1|" + kMe + "|0|10000001|0|0";
    scene.client.dispatch(protocol::code(NetMsg_Main::a2_ok), accepted);
    scene.client.runFor(1);
    ASSERT_TRUE(scene.shown("LossPicker"));
    // No pick: the server takes a card itself and the next turn begins.
    scene.client.dispatch(protocol::code(NetMsg_Main::newGameState),
                          "room1|" + Records(false) + "|-1,-1,-1,-1,-1||30|1|100|0|0|0|0|0");
    scene.client.frames(2);
    EXPECT_FALSE(scene.shown("popUp12"));
    EXPECT_FALSE(scene.shown("LossPicker"));
}

}  // namespace
}  // namespace match_scene_testing
