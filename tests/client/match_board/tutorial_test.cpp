/*
 * Drives the guided tour step by step without real scenes or a server. The tour holds a counter
 * that selects the step; its next button and its event methods change the tip, the counter and the
 * match part, which moves canvases between layers and stages sample states. Everything either part
 * asks of the app goes through hooks that the rig records. The last tests check the tip box, its
 * line breaking and the sample states themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include "board_rig.h"
#include "client/connection/connection.h"
#include "client/match/game_state.h"
#include "client/match_board/sample_states.h"
#include "client/match_board/tour_box.h"
#include "client/match_board/tutorial.h"
#include "platform/key_value_store.h"
#include "protocol/fields.h"
#include "tests/support/temp_folder.h"

namespace match_board {
namespace {

constexpr const char* kMe = "52112302";

// Holds both tour parts in one scene. Their hooks capture this, so a rig has to stay at the
// address where it was constructed.
struct TourRig {
    testing::Rig rig{0.1};
    // Has to be declared before the store: members are initialised in order, and the store's path
    // is taken from this folder.
    testing_support::TempFolder dir;
    platform::KeyValueStore store{dir.path() / "prefs.json"};
    // Filled by the hooks: scene names the tour asks for, actions of the match part, and states
    // handed over for the practice match.
    std::vector<std::string> scenes, staged, played;
    bool home = true, rooms = true, match = true;
    Tutorial* tour = nullptr;
    TutorialInGame* inGame = nullptr;

    TourRig() {
        tour = &rig.engine.activeScene().add<Tutorial>(
            store, Tutorial::Hooks{[this] { return home; }, [this] { return rooms; },
                                   [this] { return match; },
                                   [this](const std::string& s) { scenes.push_back(s); },
                                   [this](const std::string& s) { played.push_back(s); },
                                   [] { return std::string(kMe); }});
        inGame = &rig.engine.activeScene().add<TutorialInGame>(TutorialInGame::Hooks{
            [this] { staged.push_back("clean"); }, [this] { staged.push_back("menu"); },
            [this](int code, const std::string& s) {
                // Keeps the code and the first eight characters of the state, which for the sample
                // states is the room id: "401:88163321".
                staged.push_back(std::to_string(code) + ":" + s.substr(0, 8));
            },
            [] { return std::string(kMe); }});
        rig.engine.frame();
    }
};

TEST(Tour, AFreshInstallRunsItAndAFinishedOneDoesNot) {
    {
        TourRig r;
        EXPECT_TRUE(r.tour->guideActive);
        r.tour->HomeScreenStarted();
        EXPECT_EQ(r.tour->view.tip, "سلام!  اوومدم بازی رو یادت بدم.");
        // 21 is where step 20 leaves the counter, so this click is the one that closes the tour,
        // stores 1 and goes home.
        r.tour->counter = 21;
        r.tour->ClickHandler();
        EXPECT_FALSE(r.tour->guideActive);
        EXPECT_EQ(r.scenes, std::vector<std::string>{client::kHomeSceneName});
        EXPECT_EQ(r.store.GetInt(Tutorial::kStoreKey), 1);
    }
}

// Each step as the next button (or a hook) shows it: the tip, what shows, the counter
// that follows and what the match part did.
TEST(Tour, EachStepShowsItsTipAndMovesTheCounterOn) {
    // A row starts at its step by setting the counter directly, so no row depends on the steps
    // before it.
    struct Case {
        int counter;
        std::function<void(Tutorial&)> act;
        const char* tipStart;  // the tip begins with this ("" none changed)
        bool next, backdrop;
        int then;
        // Only the canvases listed are compared, each with its layer name and its order in that
        // layer.
        std::vector<std::pair<std::string, LayerPlace>> layers;
        // Compared as a whole and in order, so an empty list also means that the match part staged
        // nothing.
        std::vector<std::string> staged;
    };
    const auto click = [](Tutorial& t) { t.ClickHandler(); };
    // Some steps refuse the next button because the player has to act. Step 1 stays at 1 until
    // OnlineGameButton moves on to 4, step 4 waits for RulesClosed and then jumps to 6, and step
    // 14 stays until BozorgzadeTapped makes it 15.
    const std::vector<Case> cases = {
        {0, click, "سلام!", true, true, 1, {}, {}},
        {1, click, "بازی کارتی", false, false, 1, {}, {}},
        {0, [](Tutorial& t) { t.OnlineGameButton(); }, "اینجا می تونی", true, true, 4, {}, {}},
        {4, [](Tutorial& t) { EXPECT_TRUE(t.RoomTypeTouched()); }, "", false, false, 4, {}, {}},
        {4, [](Tutorial& t) { t.RulesClosed(); }, "برای دیدن", false, false, 6, {}, {}},
        {11,
         click,
         "هر بازیکنی",
         false,
         false,
         12,
         {{"userMe/2", {"Defalt", 3}}, {"userY/1", {"Tutorial", 2}}, {"userY/2", {"Tutorial", 3}}},
         {}},
        {12,
         click,
         "هر کسی نوبتش",
         false,
         false,
         13,
         {{"userY/2", {"Defalt", 3}}},
         {"clean", "menu"}},
        {13, click, "مثلا الان", false, false, 14, {{"BozorgzadeBox/1", {"Tutorial", 3}}}, {}},
        {14, click, "", false, false, 14, {}, {}},
        {14,
         [](Tutorial& t) { t.BozorgzadeTapped(); },
         "وقتی یه بازیکن",
         true,
         false,
         15,
         {{"BozorgzadeBox/1", {"lasti", 1}}, {"user2/*", {"Tutorial", 0}}},
         {"clean", "401:88163321"}},
        {15,
         click,
         "جعبه تصمیم",
         false,
         false,
         16,
         {{"userMeAction/1", {"Tutorial", 1}}},
         {"clean", "401:48992964"}},
        {17,
         click,
         "با زدن این دکمه",
         false,
         false,
         18,
         {{"hidden/1", {"lasti", 0}}, {"chat/1", {"Tutorial", 0}}},
         {}},
        {19,
         click,
         "کارت هایی که",
         false,
         false,
         20,
         {{"cartList/1", {"Tutorial", 0}}},
         {"clean", "100:88163321"}},
        {20, click, "تمام!", false, false, 21, {{"cartList/1", {"lasti", 0}}}, {}},
    };
    for (const auto& c : cases) {
        TourRig r;
        r.tour->counter = c.counter;
        // Both flags are cleared first, so a true afterwards was set by the action under test.
        r.tour->view.next = r.tour->view.backdrop = false;
        c.act(*r.tour);
        const std::string name = "step " + std::to_string(c.counter);
        // rfind with position 0 can match only at the very start, so a result of 0 means the tip
        // begins with tipStart.
        EXPECT_EQ(r.tour->view.tip.rfind(c.tipStart, 0), 0u) << name << ": " << r.tour->view.tip;
        EXPECT_EQ(r.tour->view.next, c.next) << name;
        EXPECT_EQ(r.tour->view.backdrop, c.backdrop) << name;
        EXPECT_EQ(r.tour->counter, c.then) << name;
        // Indexing a canvas that was never moved gives a default place, so a missing move fails
        // the comparison instead of stopping the test.
        for (const auto& [canvas, place] : c.layers)
            EXPECT_EQ(r.inGame->layers[canvas], place) << name << " " << canvas;
        EXPECT_EQ(r.staged, c.staged) << name;
    }
}

TEST(Tour, ARoomTouchAfterTheRulesOpensThePracticeMatchThreeSecondsLater) {
    TourRig r;
    // 6 is the counter that closing the rules leaves, and the touch now opens the game scene. At 4
    // the same touch left the counter where it was.
    r.tour->counter = 6;
    EXPECT_TRUE(r.tour->RoomTypeTouched());
    EXPECT_EQ(r.scenes, std::vector<std::string>{"Scenes/1-Game"});
    EXPECT_FALSE(r.tour->view.tipBox);
    // The two waits bracket the delay: nothing has been played at 2.8 seconds, and the state is
    // there by 3.2.
    r.rig.seconds(2.8);
    EXPECT_TRUE(r.played.empty());
    r.rig.seconds(0.4);
    ASSERT_EQ(r.played.size(), 1u);
    EXPECT_EQ(r.played[0], SampleStateA(kMe));
    EXPECT_TRUE(r.tour->view.tipBox);
    EXPECT_EQ(r.tour->counter, 8);
    EXPECT_EQ(r.inGame->layers["userMe/2"], (LayerPlace{"Tutorial", 2}));
}

TEST(Tour, TheMatchPartDoesNothingWhileTheTourIsOff) {
    TourRig r;
    // Step 13 normally raises a canvas for the player to tap, so empty layers show that the false
    // flag stopped it.
    int counter = 13;
    r.inGame->ClickHandler(counter, false);
    EXPECT_FALSE(r.inGame->BozorgzadeFinger);
    EXPECT_TRUE(r.inGame->layers.empty());
    r.tour->guideActive = false;
    EXPECT_FALSE(r.tour->BozorgzadeTapped());
    EXPECT_FALSE(r.tour->RoomTypeTouched());
}

TEST(Tour, TheTipBoxShowsTheStepAndItsNextButtonMovesOn) {
    TourRig r;
    // The box is given nothing but the canvas root; it shows the tour's view when the engine runs
    // a frame, hence a frame before each look at it.
    auto& box = r.rig.engine.activeScene().add<TourBox>(r.rig.canvas->root());
    r.tour->HomeScreenStarted();
    r.rig.engine.frame();
    EXPECT_TRUE(box.box().active());
    EXPECT_EQ(box.tip().text(), "سلام!  اوومدم بازی رو یادت بدم.");
    ASSERT_TRUE(r.rig.canvas->click("TutorialBox/nextObject"));
    r.rig.engine.frame();
    r.rig.engine.frame();
    EXPECT_EQ(r.tour->counter, 1);
    EXPECT_FALSE(box.box().find("nextObject")->active());  // step 1 waits for the lobby
    r.tour->Close();
    r.rig.engine.frame();
    EXPECT_FALSE(box.box().active());
}

// A tip's lines break at their last space that keeps them within the length; its own
// breaks and spaces stay.
TEST(TourBox, TipsBreakIntoLinesOfTheBoxsLength) {
    struct Case {
        const char* tip;
        std::size_t length;
        const char* wrapped;
    };
    // With length 3, "a b" just fits and "c" moves down. An existing break starts a new count: "cd
    // ef" has 5 characters, over 4, and is split. In the last row the break replaces one of the
    // two spaces and the other stays at the line's end.
    const std::vector<Case> cases = {
        {"a b c", 3, "a b\nc"},         {"a b c", 5, "a b c"},
        {"abcdef gh", 3, "abcdef\ngh"},  // a long word stays whole
        {"ab\ncd ef", 4, "ab\ncd\nef"}, {"سلام!  اوومدم بازی", 10, "سلام! \nاوومدم\nبازی"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapTip(c.tip, c.length), c.wrapped) << c.tip;
}

TEST(SampleStates, EachReadsWholeWithItsSeatsAndFields) {
    struct Case {
        std::string text;
        const char* room;
        const char* firstSeat;
        int turn, status;
        const char* acting;
        std::size_t faceUp;
    };
    const std::vector<Case> cases = {
        {SampleStateA(kMe), "46714509", kMe, 1, 100, "52112302", 0},
        {SampleStateB(), "88163321", "91740600", 0, 1, "91740600", 0},
        {SampleStateC(kMe), "48992964", kMe, 0, 100, "0", 0},
        {SampleStateD(), "88163321", "91740600", 1, 1, "23404475", 5},
    };
    for (const auto& c : cases) {
        match::GameState state;
        ASSERT_TRUE(match::UnPackGameState(c.text, state)) << c.text;
        EXPECT_EQ(state.roomID, c.room);
        // Has to stop the test on failure, since the next line reads the first record.
        ASSERT_EQ(state.records.size(), 5u) << c.room;
        EXPECT_EQ(state.records[0].userId, c.firstSeat);
        EXPECT_EQ(state.userTurn, c.turn);
        EXPECT_EQ(state.hStatus, c.status);
        EXPECT_EQ(state.hUserLastTurnerId, c.acting);
        // The factor is 0 for an empty pile and 1 otherwise, so an empty text counts as no cards
        // whatever the split returns for it.
        EXPECT_EQ(protocol::SplitFields(state.frontCart, ',').size() * !state.frontCart.empty(),
                  c.faceUp);
        // A set drops duplicates, so five seats with five different names leave exactly five
        // entries.
        std::set<std::string> names;
        for (const auto& seat : state.records)
            names.insert(seat.userName);
        EXPECT_EQ(names.size(), 5u) << c.room;  // all names different
    }
}

}  // namespace
}  // namespace match_board
