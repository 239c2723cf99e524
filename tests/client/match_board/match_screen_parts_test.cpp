/*
 * Adds the match screen's parts to a scene with a connected client, then checks the slots they
 * fill, the chat message they send and what is left after a scene change.
 */
#include <gtest/gtest.h>

#include "client/match/match_board.h"
#include "client/match/match_sounder.h"
#include "client/match_board/chat_box.h"
#include "client/match_board/decision_board.h"
#include "client/match_board/main_sounder.h"
#include "client/match_board/match_screen_parts.h"
#include "client/match_board/match_table_view.h"
#include "tests/client/support/client_test_support.h"
#include "ui/asset_paths.h"

namespace match_board {
namespace {

// The parts in a scene beside a real connection: each answers the match controller
// through its slot, the chat goes out on the connection, and all of it goes with the scene.
TEST(MatchScreenParts, EachPartTakesItsSlotAndTheChatSendsOnTheConnection) {
    client_testing::ClientFixture f;
    f.connectAndClear();
    // Both ids reappear in the chat message, so they are set before the parts are added.
    f.connection->id = "52112302";
    f.connection->roomId = "46714509";
    auto& canvas = f.engine->activeScene().add<ui::UiCanvas>();
    MatchScreenSettings settings;
    settings.assetRoot = ui::defaultAssetRoot();
    AddMatchScreenParts(f.engine->activeScene(), canvas, *f.connection, settings);
    f.frames(1);

    EXPECT_NE(dynamic_cast<HandleGame*>(&match::Board()), nullptr);
    EXPECT_NE(dynamic_cast<MatchTableView*>(&match::Lists()), nullptr);
    EXPECT_NE(dynamic_cast<MainSounder*>(&match::Sounder()), nullptr);
    EXPECT_GE(f.connection->text.size(), 20u);

    f.engine->activeScene().find<ChatBox>()->OpenCommunicate();
    f.frames(1);
    ui::Widget* line = canvas.root().find("communicate/TextList")->findDeep("Line4");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(canvas.click(line->path()));
    f.frames(1);
    std::vector<std::string> chat;
    for (const auto& m : f.sentMessages()) {
        // Other messages may have been sent as well, so the chat ones are picked out by their
        // operator number.
        if (m.oprator == 38)
            chat.push_back(m.data.value_or(""));
    }
    // The data is room, sender, line and type: clicking Line4 gives "4 ", whose trailing space is
    // part of the expected text.
    EXPECT_EQ(chat, std::vector<std::string>{"46714509,52112302,4 ,1"});

    f.engine->loadScene("Scenes/elsewhere");
    f.frames(2);
    // The slot still returns a reference after the scene is gone, but no longer to a HandleGame,
    // so the cast gives null.
    EXPECT_EQ(dynamic_cast<HandleGame*>(&match::Board()), nullptr);
    EXPECT_EQ(dynamic_cast<MainSounder*>(&match::Sounder()), nullptr);
}

}  // namespace
}  // namespace match_board
