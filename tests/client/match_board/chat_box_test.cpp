/*
 * Drives the chat box through clicks on a real canvas and records what it would send. A click
 * opens the box, a click on an item sends room, player, index and kind through the hook, and the
 * box then shuts and stays locked for a while. Outside a match the box keeps this state itself,
 * while with a match table registered it follows that table instead. The last test checks that the
 * line catalogue fits the message format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_rig.h"
#include "client/lobby/common/lobby_catalogue.h"
#include "client/match_board/chat_box.h"
#include "client/match_board/match_catalogue.h"
#include "engine/engine.h"
#include "tests/support/engine_driver.h"
#include "ui/ui_canvas.h"

namespace match_board {
namespace {

// The clock and the engine are declared before the members built on them. The driver and the hooks
// capture this, so a rig must stay where it was constructed.
struct ChatRig {
    engine::FakeFrameClock clock{0.1};
    engine::FakeUnixClock unix;
    engine::Engine engine{clock, unix, 5};
    testing_support::FrameDriver driver{clock, [this] { engine.frame(); }, 0.05};
    client::ClientState state;
    std::vector<std::string> sent;
    bool tour = false;
    ui::UiCanvas* canvas = nullptr;
    ChatBox* chat = nullptr;

    ChatRig() {
        state.roomId = "46714509";
        state.id = "52112302";
        lobby::FillLobbyCatalogue(state);
        FillMatchCatalogue(state);
        // The list counts from zero, so entries 1 and 4 are the stickers sent as 2 and 5.
        state.sticker[1].isBuy = true;  // catalogue positions 2 and 5
        state.sticker[4].isBuy = true;
        canvas = &engine.activeScene().add<ui::UiCanvas>();
        chat = &engine.activeScene().add<ChatBox>(
            canvas->root(), state,
            ChatBox::Hooks{[this](protocol::Net_Message m) {
                               EXPECT_EQ(m.oprator, 38);
                               sent.push_back(m.data.value_or(""));
                           },
                           [this] { return tour; }});
        // One frame runs before a test acts, so the newly added box has been through an update.
        engine.frame();
    }
    /// Frames for `s` seconds, to the nearest whole frame.
    void seconds(double s) { driver.runFor(s); }
    /// Clicks the widget at `path`, where a list's rows count as its direct children.
    bool click(const std::string& path) {
        // When the full path finds nothing, the part before the last slash is taken as the list
        // and the rest is searched for at any depth inside it.
        const auto slash = path.rfind('/');
        ui::Widget* target = canvas->root().find(path);
        if (target == nullptr && slash != std::string::npos) {
            if (ui::Widget* list = canvas->root().find(path.substr(0, slash)))
                target = list->findDeep(path.substr(slash + 1));
        }
        // The result only says that a widget was found and the click was queued. The frame that
        // follows handles it, and a cover on top may still receive it.
        const bool queued = target != nullptr && canvas->click(target->path());
        engine.frame();
        return queued;
    }
    bool boxOpen() const { return chat->communicate().activeInTree(); }
};

// The third field is the index followed by a blank. The last one is the kind: 0 for a sticker, 1
// for a plain line and 2 for a VIP line.
TEST(ChatBox, ItemsSendTheirIndexWithABlankAndTheirKind) {
    struct Case {
        const char* item;
        int vip;
        const char* data;
    };
    const std::vector<Case> cases = {
        {"communicate/TextList/Line3", 0, "46714509,52112302,3 ,1"},
        {"communicate/VipTextList/Line3", 1, "46714509,52112302,3 ,2"},
        {"communicate/BoxStickerList/Sticker2", 0, "46714509,52112302,2 ,0"},
        {"communicate/BoxStickerList/Sticker5", 0, "46714509,52112302,5 ,0"},
    };
    for (const auto& c : cases) {
        ChatRig rig;
        rig.state.vip = c.vip;
        ASSERT_TRUE(rig.click("ChatButton")) << c.item;
        ASSERT_TRUE(rig.boxOpen()) << c.item;
        ASSERT_TRUE(rig.click(c.item)) << c.item;
        EXPECT_EQ(rig.sent, std::vector<std::string>{c.data}) << c.item;
        EXPECT_FALSE(rig.boxOpen()) << c.item;
        EXPECT_TRUE(rig.chat->communicateOnScreen()) << c.item;
    }
}

TEST(ChatBox, OnlyOwnedStickersAreOfferedEachWithItsTrigger) {
    ChatRig rig;
    rig.chat->OpenCommunicate();
    const auto& items = rig.canvas->root().find("communicate/BoxStickerList")->children();
    std::vector<std::string> triggers;
    // The cast to a reference throws if the list ever holds another kind of item, which fails the
    // test.
    for (const auto& item : items)
        triggers.push_back(dynamic_cast<ItemSticker&>(*item).Ani().lastTrigger());
    EXPECT_EQ(triggers, (std::vector<std::string>{"s2", "s5"}));
    // Closing keeps the items in the list and only stops their animations, so the reference to the
    // children is used again below.
    rig.chat->CloseCommunicate();
    for (const auto& item : items)
        EXPECT_EQ(dynamic_cast<ItemSticker&>(*item).Ani().lastTrigger(), "stop");
}

TEST(ChatBox, VipLinesAreCoveredForAPlayerWithoutVip) {
    ChatRig rig;
    rig.chat->OpenCommunicate();
    rig.engine.frame();
    // The result of the click is ignored on purpose, since the line itself can be found. What
    // counts is that nothing was sent.
    rig.click("communicate/VipTextList/Line0");  // lands on the cover
    EXPECT_TRUE(rig.sent.empty());
}

TEST(ChatBox, TheLockoutKeepsTheBoxShutForFiveToSixSeconds) {
    struct Case {
        double after;
        bool opens;
    };
    for (const Case c : {Case{3, false}, Case{4.5, false}, Case{6.5, true}}) {
        ChatRig rig;
        rig.chat->OpenCommunicate();
        rig.click("communicate/TextList/Line0");
        // The click has already used one frame of 0.1 seconds, so the wait is shortened by that
        // much.
        rig.seconds(c.after - 0.1);
        if (!c.opens) {
            // The bound grows with the time passed: the fill must be above 0.3 after 3 seconds and
            // above 0.45 after 4.5.
            EXPECT_GT(rig.chat->communicateFill(), 0.5f * static_cast<float>(c.after) / 5.0f);
        }
        rig.chat->OpenCommunicate();
        EXPECT_EQ(rig.boxOpen(), c.opens) << c.after;
        if (c.opens) {
            EXPECT_EQ(rig.chat->communicateFill(), 0.0f);
        }
    }
}

TEST(ChatBox, TheTourKeepsTheBoxShut) {
    ChatRig rig;
    rig.tour = true;
    rig.click("ChatButton");
    EXPECT_FALSE(rig.boxOpen());
}

// The table registers itself when constructed, after the chat box exists, so the box has to look
// it up while running. From then on the table decides whether the box is shown and whether it is
// locked.
TEST(ChatBox, InAMatchTheBoxFollowsTheControllersStateAndLockout) {
    ChatRig rig;
    testing::FakeMatchTable table;
    ASSERT_TRUE(rig.click("ChatButton"));
    EXPECT_TRUE(rig.boxOpen());
    ASSERT_TRUE(rig.click("communicate/TextList/Line2"));
    EXPECT_EQ(rig.sent, std::vector<std::string>{"46714509,52112302,2 ,1"});
    EXPECT_EQ(table.chatSent, 1);
    EXPECT_FALSE(rig.boxOpen());
    EXPECT_TRUE(rig.chat->communicateOnScreen());
    rig.click("ChatButton");  // locked by the controller
    EXPECT_FALSE(rig.boxOpen());
    table.locked = false;
    rig.click("ChatButton");
    EXPECT_TRUE(rig.boxOpen());
    // The box learns of this change only in its next update, hence the frame before the check.
    table.communicateShown = false;  // the end of the match closes it
    rig.engine.frame();
    EXPECT_FALSE(rig.boxOpen());
}

// Twenty lines cover the indexes 0 to 19. The characters excluded below are the ones packed
// messages use as separators, so a line can never split a field.
TEST(MatchCatalogue, EachLineListHoldsEveryIndexABotSends) {
    client::ClientState state;
    FillMatchCatalogue(state);
    EXPECT_GE(state.text.size(), 20u);
    EXPECT_GE(state.textVip.size(), 20u);
    for (const auto* list : {&state.text, &state.textVip}) {
        for (const auto& line : *list) {
            EXPECT_FALSE(line.empty());
            EXPECT_EQ(line.find_first_of(",|$;"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(state.cartChallange.size(), 3u);
}

}  // namespace
}  // namespace match_board
