#include <gtest/gtest.h>

#include "client/lobby/common/lobby_catalogue.h"
#include "client/lobby/lobby_scenes.h"
#include "client/match/game_manager.h"
#include "client/match/tutorial_state.h"
#include "client/match_scene/guided_tour.h"
#include "client/match_scene/match_scene.h"
#include "tests/client/support/client_test_support.h"
#include "ui/asset_paths.h"

namespace match_scene {
namespace {

constexpr const char* kMe = "52112302";

// The running client's scenes with the tour joined to them, as the app assembles them,
// on a connection that has logged in but holds no room.
struct TourClient {
    client_testing::ClientFixture f;
    match_board::Tutorial* tour = nullptr;

    explicit TourClient(bool finishedBefore = false) {
        if (finishedBefore)
            f.store->SetInt(match_board::Tutorial::kStoreKey, 1);
        f.connectAndClear();
        f.connection->id = kMe;
        f.connection->coin = "1000";
        lobby::FillLobbyCatalogue(*f.connection);
        lobby::LobbySettings lobbySettings;
        tour = &AddGuidedTour(*f.engine, *f.store, lobbySettings);
        lobby::RegisterLobbyScenes(*f.engine, lobbySettings);
        MatchSceneSettings match;
        match.parts.assetRoot = ui::defaultAssetRoot();
        RegisterMatchScene(*f.engine, match);
        f.engine->loadScene(client::kHomeSceneName);
        f.frames(2);
    }
    ui::UiCanvas& canvas() { return *f.engine->activeScene().find<ui::UiCanvas>(); }
    bool click(std::string_view name) {
        const bool found = canvas().click(name);
        f.frames(2);
        return found;
    }
    bool shown(std::string_view name) {
        const ui::Widget* widget = canvas().root().findDeep(name);
        return widget != nullptr && widget->shownInTree();
    }
    std::size_t sent(protocol::NetMsg_Main code) {
        std::size_t n = 0;
        for (const auto& m : f.sentMessages())
            n += m.oprator == protocol::code(code);
        return n;
    }
};

TEST(GuidedTour, TheGuideButtonRestartsAFinishedTour) {
    TourClient c(true);
    EXPECT_FALSE(c.tour->guideActive);
    EXPECT_FALSE(c.shown("TutorialBox"));
    ASSERT_TRUE(c.click("StartGuide"));
    EXPECT_TRUE(c.tour->guideActive);
    EXPECT_EQ(c.tour->counter, 1);
    EXPECT_TRUE(c.shown("TutorialBox"));
    EXPECT_EQ(c.tour->view.tip, "سلام!  اوومدم بازی رو یادت بدم.");
}

// A fresh profile: the home screen's tip, the online-game button, the room choice that
// ignores a room until the rules were read, then the practice match, which stays on
// screen without a room and tells the server nothing.
TEST(GuidedTour, AFreshProfileWalksFromHomeIntoThePracticeMatch) {
    TourClient c;
    ASSERT_TRUE(c.tour->guideActive);
    EXPECT_TRUE(c.shown("TutorialBox"));
    ASSERT_TRUE(c.click("nextObject"));
    EXPECT_TRUE(c.shown("fingerStartGame"));
    c.f.runFor(6);  // the online-game button comes on
    ASSERT_TRUE(c.click("startGame"));
    ASSERT_EQ(c.f.activeSceneName(), client::kMainSceneName);
    EXPECT_EQ(c.tour->counter, 4);
    ASSERT_TRUE(c.click("nextObject"));
    EXPECT_TRUE(c.shown("fingerStartGame2"));

    ASSERT_TRUE(c.click("typeCard0"));  // before the rules: nothing
    EXPECT_EQ(c.tour->counter, 4);
    ASSERT_TRUE(c.click("rulesButton"));
    EXPECT_TRUE(c.shown("rulesBrief"));
    EXPECT_FALSE(c.shown("TutorialBox"));
    ASSERT_TRUE(c.click("rulesClose"));
    EXPECT_EQ(c.tour->counter, 6);
    EXPECT_TRUE(c.shown("fingerStartGame"));
    EXPECT_FALSE(c.shown("fingerStartGame2"));

    ASSERT_TRUE(c.click("typeCard0"));
    c.f.runFor(3.5);
    ASSERT_EQ(c.f.activeSceneName(), client::kGameSceneName);
    match::GameManager* game = match::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->State().roomID, "46714509");
    EXPECT_EQ(c.tour->counter, 8);
    EXPECT_TRUE(c.shown("TutorialBox"));
    c.f.runFor(2);
    EXPECT_EQ(c.f.activeSceneName(), client::kGameSceneName);
    EXPECT_EQ(c.sent(protocol::NetMsg_Main::clientStartMatchMaking), 0u);
    EXPECT_EQ(c.sent(protocol::NetMsg_Main::clientReadyToPlay), 0u);
}

// The practice script holds the chat and the bozorgzade button only until the tour
// ends or its match is left; a real match after it has both.
TEST(GuidedTour, EndingOrLeavingThePracticeFreesTheChatAndTheClaimButton) {
    for (const bool finish : {true, false}) {
        TourClient c;
        c.f.engine->loadScene(client::kMainSceneName);
        c.f.frames(2);
        c.tour->RulesClosed();
        c.f.frames(1);
        ASSERT_TRUE(c.click("typeCard0"));
        c.f.runFor(3.5);
        match::GameManager* game = match::GameManager::Instance();
        ASSERT_NE(game, nullptr);
        game->OpenCommunicate();
        EXPECT_FALSE(game->CommunicateShown());
        c.tour->counter = 14;
        game->Press(match::DecisionButton::f3);
        EXPECT_EQ(c.tour->counter, 15);
        EXPECT_EQ(c.sent(protocol::NetMsg_Main::b1), 0u);

        if (finish) {
            c.tour->counter = 21;
            c.tour->ClickHandler();
        } else {
            c.f.engine->loadScene(client::kHomeSceneName);
        }
        c.f.frames(2);
        EXPECT_EQ(c.f.activeSceneName(), client::kHomeSceneName);
        EXPECT_FALSE(match::TutorialState::guideActive()) << finish;
        EXPECT_EQ(c.f.store->GetInt(match_board::Tutorial::kStoreKey, 0), finish ? 1 : 0);
        // Left unfinished, the tour starts over on the home screen.
        EXPECT_EQ(c.shown("TutorialBox"), !finish);

        c.f.connection->roomId = "88163321";
        c.f.engine->loadScene(client::kGameSceneName);
        c.f.frames(2);
        game = match::GameManager::Instance();
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(c.shown("TutorialBox")) << finish;
        game->OpenCommunicate();
        EXPECT_TRUE(game->CommunicateShown()) << finish;
    }
}

// While held, the rules button brings the summary into view and the table button
// slides both pop-up layers away; each goes back after the release.
TEST(MatchHoldButtons, SlideTheRulesInAndThePopUpsAwayWhileHeld) {
    struct Case {
        const char* button;
        std::vector<const char*> panels;
        float held, released;
    };
    const std::vector<Case> cases = {
        {"Guid", {"guid"}, 0, 4000},
        {"MyButton", {"MatchPopUps", "popUp12"}, 2000, 0},
    };
    for (const auto& c : cases) {
        TourClient client(true);
        client.f.connection->roomId = "88163321";
        client.f.engine->loadScene(client::kGameSceneName);
        client.f.frames(2);
        ui::UiCanvas& canvas = client.canvas();
        const ui::Widget* button = canvas.root().find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        const ui::Vec2 centre = button->screenRect().center();
        canvas.post(ui::InputEvent::pointerDown(centre));
        client.f.frames(8);
        for (const char* panel : c.panels)
            EXPECT_FLOAT_EQ(canvas.root().find(panel)->position().y, c.held) << panel;
        canvas.post(ui::InputEvent::pointerUp(centre));
        client.f.frames(8);
        for (const char* panel : c.panels)
            EXPECT_FLOAT_EQ(canvas.root().find(panel)->position().y, c.released) << panel;
    }
}

}  // namespace
}  // namespace match_scene
