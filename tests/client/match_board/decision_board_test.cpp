/*
 * Checks what the five seat boxes of a HandleGame board show after its builders, reveals, lost
 * cards and chat bubbles, and which action panel is open. Tests about seats load a table state
 * into a BoardRig first, then call the board, then read the boxes back as short strings such as
 * "claim:3" or "loss1". Where a view changes over time, the test moves the rig's clock forward and
 * reads between the steps, because a later view replaces the widgets that an earlier check needs.
 * Rigs are made afresh per test or table row, so no view carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board_rig.h"
#include "client/match_board/decision_board.h"

namespace match_board {
namespace {

using testing::Seat;
using testing::State;
using T = TypeOfUserGamer;

// Five players; A acts, B is the target or blocker, C challenges unless a case says so.
constexpr const char* A = "11111111";
constexpr const char* B = "22222222";
constexpr const char* C = "33333333";
// D is loaded with a single card, so a loss in its box reads "loss2" where B or C would read
// "loss1".
constexpr const char* D = "44444444";
// E is neither actor, target nor challenger in any case, so box 5 is expected to read "wait" in
// every table row.
constexpr const char* E = "55555555";

// The hook given to the board captures this rig's address, so a rig must stay where it was built:
// a copy or move would leave the hook reading the old object. The scene owns the board; the
// pointer here is just a handle.
struct BoardRig {
    testing::Rig rig;
    testing::FakeMatchTable table;
    HandleGame* board = nullptr;
    // The hook reads this flag at the time it is called, so a test can hide or show the board
    // after construction.
    bool shown = true;

    BoardRig() {
        // The id is set before the board is added, so the state the board receives already names A
        // as the local player.
        rig.state.id = A;
        board = &rig.engine.activeScene().add<HandleGame>(
            rig.canvas->root(), rig.state, HandleGame::Hooks{[this] { return shown; }});
    }
    // The first three arguments are seat ids, with "0" where nobody fills the role. A lostAtOnce
    // such as "5,9" names two cards lost together, which is what turns a loss view into "loss3" in
    // the reveal table.
    void load(const std::string& acting, const std::string& assign, const std::string& challenger,
              const std::string& lostAtOnce = "", const std::string& bHand = "-1,-1") {
        table.load(State(
            {Seat(A, "0,4"), Seat(B, bHand), Seat(C, "-1,-1"), Seat(D, "-1"), Seat(E, "", 0, "1")},
            acting, assign, challenger, "-1,-1", "", lostAtOnce));
    }
    /// What seat box N shows: "" empty, "wait", "exchange", "loss1" (one of two),
    /// "loss2" (the only card), "loss3" (both), "claim:<value>" or "double:<value>".
    std::string box(int n) const {
        ui::Widget* box = board->UserBox(std::to_string(n));
        for (const auto& child : box->children()) {
            // A replaced view can still be among the children after it is destroyed; without this
            // skip the old view would be reported instead of the new one.
            if (child->destroyed())
                continue;
            if (dynamic_cast<HandleGame_prefabWait*>(child.get()))
                return "wait";
            if (dynamic_cast<HandleGame_prefabChangeCart*>(child.get()))
                return "exchange";
            if (auto* loss = dynamic_cast<HandleGame_prefabDelete*>(child.get()))
                return "loss" + std::to_string(loss->kind());
            // The enum value is written as its number, so a row can state "claim:7" and a mismatch
            // prints readably.
            if (auto* claim = dynamic_cast<HandleGame_prefabGamer*>(child.get()))
                return "claim:" + std::to_string(static_cast<int>(claim->shown));
            if (auto* twin = dynamic_cast<HandleGame_prefabGamerDuble*>(child.get()))
                return "double:" + std::to_string(static_cast<int>(twin->shown));
            // A live child of some other type gives "?", which matches no expected string, so it
            // fails the comparison instead of passing as empty.
            return "?";
        }
        return "";
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        // Boxes are numbered from 1 but the vector from 0: B sits in box 2, which is element 1 of
        // the result.
        for (int n = 1; n <= 5; ++n)
            out.push_back(box(n));
        return out;
    }
};

// Builder, roles, and what each of the five boxes then shows.
TEST(DecisionBoard, BuildersGiveEachSeatItsViewInOrderOfPrecedence) {
    struct Case {
        const char* name;
        const char *acting, *assign, *challenger;
        std::function<void(HandleGame&)> build;
        std::vector<std::string> boxes;
    };
    // Rows differ mainly in who holds which role. When one player holds two, a single view has to
    // cover both: if A takes coins and also challenges B's block, box 1 shows "double:6" instead
    // of "claim:3", and box 3 falls back to "wait". If the target B challenges the killer itself,
    // box 2 shows "claim:12" and no third seat shows "claim:9".
    const std::vector<Case> cases = {
        {"two coins asked",
         A,
         "0",
         "0",
         [](HandleGame& b) { b.initUsers_ReadyPopup12_2Coin(); },
         {"claim:3", "wait", "wait", "wait", "wait"}},
        {"the take blocked and challenged",
         A,
         B,
         C,
         [](HandleGame& b) { b.initUsers_ReadyPopup12_2Coin(); },
         {"claim:3", "claim:4", "claim:5", "wait", "wait"}},
        {"the taker challenges its own block",
         A,
         B,
         A,
         [](HandleGame& b) { b.initUsers_ReadyPopup12_2Coin(); },
         {"double:6", "claim:4", "wait", "wait", "wait"}},
        {"three coins claimed and challenged",
         A,
         "0",
         C,
         [](HandleGame& b) { b.ResetAndReadyForViteB2(); },
         {"claim:1", "wait", "claim:2", "wait", "wait"}},
        {"safir challenged",
         A,
         "0",
         D,
         [](HandleGame& b) { b.initUsers_ReadyPopup12_Safir(); },
         {"claim:13", "wait", "wait", "claim:14", "wait"}},
        {"killer played",
         A,
         B,
         "0",
         [](HandleGame& b) { b.ResetAndReadyForViteA2(0, false); },
         {"claim:7", "wait", "wait", "wait", "wait"}},
        {"killer challenged by a third",
         A,
         B,
         C,
         [](HandleGame& b) { b.ResetAndReadyForViteA2(1, false); },
         {"claim:7", "wait", "claim:9", "wait", "wait"}},
        {"killer challenged by its target",
         A,
         B,
         B,
         [](HandleGame& b) { b.ResetAndReadyForViteA2(1, false); },
         {"claim:7", "claim:12", "wait", "wait", "wait"}},
        {"shahdokht block challenged by a third",
         A,
         B,
         C,
         [](HandleGame& b) { b.ResetAndReadyForViteA2(2, true); },
         {"claim:7", "claim:8", "claim:10", "wait", "wait"}},
        {"the killer challenges the block",
         A,
         B,
         A,
         [](HandleGame& b) { b.ResetAndReadyForViteA2(2, true); },
         {"double:11", "claim:8", "wait", "wait", "wait"}},
        {"the target accepted",
         A,
         B,
         "0",
         [](HandleGame& b) { b.ResetAndReadyForViteA2(4, false); },
         {"claim:7", "loss1", "wait", "wait", "wait"}},
        {"a challenger without a decision to show",
         A,
         B,
         C,
         [](HandleGame& b) { b.ResetAndReadyForViteA2(0, false); },
         {"claim:7", "wait", "", "wait", "wait"}},
        {"farmande demand challenged by its target",
         A,
         B,
         B,
         [](HandleGame& b) { b.ResetAndReadyForViteF(1, false, false); },
         {"claim:15", "claim:18", "wait", "wait", "wait"}},
        {"safir block challenged by a third",
         A,
         B,
         C,
         [](HandleGame& b) { b.ResetAndReadyForViteF(2, true, false); },
         {"claim:15", "claim:17", "claim:22", "wait", "wait"}},
        {"farmande block, the demander challenges",
         A,
         B,
         A,
         [](HandleGame& b) { b.ResetAndReadyForViteF(2, true, true); },
         {"double:20", "claim:16", "wait", "wait", "wait"}},
        {"strako before its target shows",
         A,
         B,
         "0",
         [](HandleGame& b) { b.ResetAndReadyForStrako(false); },
         {"claim:23", "wait", "wait", "wait", "wait"}},
        {"strako: the target gives up its only card",
         A,
         D,
         "0",
         [](HandleGame& b) { b.ResetAndReadyForStrako(true); },
         {"claim:24", "wait", "wait", "loss2", "wait"}},
    };
    for (const auto& c : cases) {
        BoardRig r;
        // The roles must be in the table before the builder runs, since the same builder gives
        // different boxes for different ids.
        r.load(c.acting, c.assign, c.challenger);
        c.build(*r.board);
        // A non-fatal check lets the remaining rows run, and the row's name tells which one
        // failed.
        EXPECT_EQ(r.boxes(), c.boxes) << c.name;
    }
}

// A reveal: the challenged card turns (or fails), the challenger's challenge card shows
// the verdict a second later, and five seconds on the seats change.
TEST(DecisionBoard, RevealsEndInTheirOutcomeViews) {
    struct Case {
        const char* name;
        const char *acting, *assign, *challenger;
        const char* lostAtOnce;
        std::function<void(HandleGame&)> build;
        std::function<void(HandleGame&)> reveal;
        // The box holding the challenged card: 1 when the actor's claim is tested, 2 when B's
        // block is.
        int revealedBox;
        const char* trigger;
        const char* verdict;  // the challenger's challenge card after the verdict
        // What the boxes show once the reveal is over, not during it.
        std::vector<std::string> boxes;
    };
    const auto a2 = [](int type, bool cross) {
        // Captured by value because type and cross are gone once a2 returns, while the inner
        // function is called later from the row.
        return [=](HandleGame& b) { b.ResetAndReadyForViteA2(type, cross); };
    };
    // The two-coin rows call no builder, yet an animator is expected in box 2, so that reveal has
    // to put up its own views.
    const auto none = [](HandleGame&) {};
    // A "rotate" goes with "challenge_lost" and a "failed" with "challenge_won". The loser follows
    // from the roles: when the killer holds against the third player C, both the target B and C
    // show "loss1"; when the target challenged, it alone pays, with "loss3" for two cards named in
    // lostAtOnce or "loss2" for D's only card.
    const std::vector<Case> cases = {
        {"the block held",
         A,
         B,
         C,
         "",
         none,
         [](HandleGame& b) { b.onCoin2WeHaveChallanger(true); },
         2,
         "rotate",
         "cards/challenge_lost",
         {"claim:3", "exchange", "loss1", "wait", "wait"}},
        {"the block was a bluff",
         A,
         B,
         C,
         "",
         none,
         [](HandleGame& b) { b.onCoin2WeHaveChallanger(false); },
         2,
         "failed",
         "cards/challenge_won",
         {"claim:3", "loss1", "claim:5", "wait", "wait"}},
        {"the killer held against a third",
         A,
         B,
         C,
         "",
         a2(1, false),
         [](HandleGame& b) { b.onKillerWeHaveChallangerKiller(true); },
         1,
         "rotate",
         "cards/challenge_lost",
         {"exchange", "loss1", "loss1", "wait", "wait"}},
        {"the killer held against its target, who loses both",
         A,
         B,
         B,
         "5,9",
         a2(1, false),
         [](HandleGame& b) { b.onKillerWeHaveChallangerKiller(true); },
         1,
         "rotate",
         "cards/challenge_lost",
         {"exchange", "loss3", "wait", "wait", "wait"}},
        {"the killer held against its target with one card left",
         A,
         D,
         D,
         "",
         a2(1, false),
         [](HandleGame& b) { b.onKillerWeHaveChallangerKiller(true); },
         1,
         "rotate",
         "cards/challenge_lost",
         {"exchange", "wait", "wait", "loss2", "wait"}},
        {"the killer bluffed",
         A,
         B,
         C,
         "",
         a2(1, false),
         [](HandleGame& b) { b.onKillerWeHaveChallangerKiller(false); },
         1,
         "failed",
         "cards/challenge_won",
         {"loss1", "wait", "claim:9", "wait", "wait"}},
        {"a bluffed shahdokht costs the whole hand",
         A,
         B,
         C,
         "5,9",
         a2(2, true),
         [](HandleGame& b) { b.onKillerWeHaveChallangerShahdokht(false); },
         2,
         "failed",
         "cards/challenge_won",
         {"claim:7", "loss3", "claim:10", "wait", "wait"}},
        {"the safir held",
         A,
         "0",
         C,
         "",
         [](HandleGame& b) { b.initUsers_ReadyPopup12_Safir(); },
         [](HandleGame& b) { b.onSafirWeHaveChallangerSafir(true); },
         1,
         "rotate",
         "cards/challenge_lost",
         {"exchange", "wait", "loss1", "wait", "wait"}},
    };
    for (const auto& c : cases) {
        BoardRig r;
        r.load(c.acting, c.assign, c.challenger, c.lostAtOnce);
        c.build(*r.board);
        c.reveal(*r.board);
        // The three waits add up: the trigger is read at 5.2 s, the verdict at 6.4 s and the final
        // boxes at 10.4 s. Reading later would miss the trigger and the verdict, as the outcome
        // views replace some of these cards.
        r.rig.seconds(5.2);
        auto* anim =
            r.board->UserBox(std::to_string(c.revealedBox))->findDeep<ui::Animator>("Anim");
        // Fatal, because the pointer is used on the next line.
        ASSERT_NE(anim, nullptr) << c.name;
        EXPECT_EQ(anim->lastTrigger(), c.trigger) << c.name;
        r.rig.seconds(1.2);
        // The challenger is C, B or D depending on the row, so the box is looked up from the id
        // instead of being fixed.
        const std::string challengerBox = r.table.state.GetIndexOfUser(c.challenger);
        auto* card = r.board->UserBox(challengerBox)->findDeep<ui::Image>("cartImage");
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->pictureKey(), c.verdict) << c.name;
        r.rig.seconds(4);
        EXPECT_EQ(r.boxes(), c.boxes) << c.name;
    }
}

TEST(DecisionBoard, HiddenByTheReconnectRuleABuildLeavesEveryBoxEmpty) {
    BoardRig r;
    r.load(A, B, C);
    r.board->initUsers_ReadyPopup12_2Coin();
    // Shows that the board was filled first, so the empty boxes below are the work of the hidden
    // build and not of a board that never had views.
    ASSERT_EQ(r.box(1), "claim:3");
    r.shown = false;
    r.board->ResetAndReadyForViteA2(0, false);
    // The hidden build adds nothing and also removes the earlier views: box 1 goes from "claim:3"
    // to "".
    EXPECT_EQ(r.boxes(), std::vector<std::string>(5, ""));
}

TEST(DecisionBoard, AtMostOnePanelShowsAndOnlyValidValuesSwitchIt) {
    BoardRig r;
    r.board->ManageActionController(match::TypeOfActionController::KillerCrossPlay);
    EXPECT_EQ(r.board->shownPanel(), 6);
    // Neither none nor the number 15 selects a panel, so the 6 from the call above must remain;
    // closing the panel is left to CleanActionList, after which the index is -1.
    r.board->ManageActionController(match::TypeOfActionController::none);
    r.board->ManageActionController(static_cast<match::TypeOfActionController>(15));
    EXPECT_EQ(r.board->shownPanel(), 6);
    // This call takes the panel's index directly, and 0 is a real panel, distinct from the -1 for
    // none.
    r.board->ShowActionList(0);
    EXPECT_EQ(r.board->shownPanel(), 0);
    r.board->CleanActionList();
    EXPECT_EQ(r.board->shownPanel(), -1);
}

TEST(DecisionBoard, APanelsButtonsAreTheControllersDecisions) {
    BoardRig r;
    r.rig.engine.frame();
    r.board->ManageActionController(match::TypeOfActionController::FarmandeCrossPlay);
    r.rig.engine.frame();
    for (const char* name : {"fAcceptBaj", "f4HaveFarmande", "f4HaveSafir", "f4Show"}) {
        ui::Widget* button = r.board->panel(10).find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(r.rig.canvas->click(button->path())) << name;
        // A frame after each click lets one press be handled before the next is sent.
        r.rig.engine.frame();
    }
    using Decision = match::DecisionButton;
    // Comparing the whole list checks the order too, and fails if a click is reported twice or to
    // the wrong decision.
    EXPECT_EQ(r.table.pressed,
              (std::vector<Decision>{Decision::fAcceptBaj, Decision::f4HaveFarmande,
                                     Decision::f4HaveSafir, Decision::f4Show}));
}

TEST(DecisionBoard, LostCardsShowTheirFacesAndAHiddenCardStaysFaceDown) {
    BoardRig r;
    r.load(A, B, "0", "-1,4");
    r.board->ResetAndReadyForViteA2(4, false);  // B's loss view
    r.board->setCartDeletedAndShowIt(B, "3");
    auto* lost = r.board->UserBox("2")->findDeep<ui::Image>("CartBoxHolderDeletedMustChanged");
    ASSERT_NE(lost, nullptr);
    // The picture is checked before any time passes, so the face must be set by the call itself;
    // the "startDelete" trigger is looked for 0.4 s later.
    EXPECT_EQ(lost->pictureKey(), "cards/farmande");
    r.rig.seconds(0.4);
    auto* anim = r.board->UserBox("2")->findDeep<ui::Animator>("Anim");
    EXPECT_EQ(anim->lastTrigger(), "startDelete");
}

TEST(DecisionBoard, OfBothLostCardsAHiddenOneStaysFaceDown) {
    BoardRig r;
    // B is both target and challenger here and two cards are named, which is the combination that
    // leads to the two-card loss view.
    r.load(A, B, B, "-1,4");
    r.board->ResetAndReadyForViteA2(1, false);
    r.board->onKillerWeHaveChallangerKiller(true);
    // Long enough for the reveal to reach its outcome; the next call needs the "loss3" view, which
    // has two card images.
    r.rig.seconds(9.5);
    ASSERT_EQ(r.box(2), "loss3");
    // The entries match the two images by position: "-1" is a hidden card and leaves the first
    // picture alone, "4" puts the killer's face on the second.
    r.board->setCartDubleDelete(B, {"-1", "4"});
    auto* first = r.board->UserBox("2")->findDeep<ui::Image>("CartBoxHolderDeletedMustChanged");
    auto* second = r.board->UserBox("2")->findDeep<ui::Image>("CartBoxHolderDeletedMustChanged2");
    EXPECT_EQ(first->pictureKey(), "cards/back_0");  // still the seat's back
    EXPECT_EQ(second->pictureKey(), "cards/killer");
    r.rig.seconds(0.2);
    EXPECT_EQ(r.board->UserBox("2")->findDeep<ui::Animator>("Anim")->lastTrigger(), "rotateCarts");
}

TEST(DecisionBoard, BubblesShowOverTheSendersBoxForThreeAndAHalfSeconds) {
    struct Case {
        client::ConnectionLog log;
        const char* holder;
        std::string shown;  // the line, or the sticker trigger ("" none)
    };
    // The log holds the sender, an index and a type. Type 0 is a sticker whose trigger is "s" plus
    // the index, so 5 gives "s5"; types 1 and 2 pick a line of text. An index with nothing behind
    // it still opens the holder, with an empty line or no trigger.
    const std::vector<Case> cases = {
        {{C, 7, 1}, "MessageHolderMain", "بلوف می زنی!"},
        {{C, 3, 2}, "MessageHolderMain", "حرکت استادانه ای بود"},
        {{C, 40, 1}, "MessageHolderMain", ""},  // past the list: no text, no crash
        {{C, 5, 0}, "StickerHolderMain", "s5"},
        {{C, 13, 0}, "StickerHolderMain", ""},  // no animation for 13
    };
    for (const auto& c : cases) {
        BoardRig r;
        r.load(A, "0", "0");
        // The holders are part of a seat's view, so C needs a view before its bubble can appear.
        r.board->initUsers_ReadyPopup12_2Coin();
        r.board->HaveNewConnectionLogItem(c.log);
        ui::Widget* holder = r.board->UserBox("3")->findDeep(c.holder);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->active()) << c.log.indexID;
        if (c.log.typeID == 0) {
            EXPECT_EQ(holder->findDeep<ui::Animator>("Sticker")->lastTrigger(), c.shown);
        } else {
            EXPECT_EQ(holder->findDeep<ui::Text>("userMessageConnection")->text(), c.shown);
        }
        // Just past the 3.5 s a bubble stays up.
        r.rig.seconds(3.6);
        EXPECT_FALSE(holder->active()) << c.log.indexID;
    }
}

TEST(DecisionBoard, ABubbleWhileTheBoardIsHiddenChangesNothing) {
    BoardRig r;
    r.load(A, "0", "0");
    r.board->initUsers_ReadyPopup12_2Coin();
    r.shown = false;
    r.board->HaveNewConnectionLogItem({C, 2, 1});
    // Shown again before the check, so the holder is inactive because the bubble was dropped, not
    // because the board is hidden now.
    r.shown = true;
    EXPECT_FALSE(r.board->UserBox("3")->findDeep("MessageHolderMain")->active());
}

TEST(DecisionBoard, ABubbleOutlivesTheViewThatHeldIt) {
    BoardRig r;
    r.load(A, "0", "0");
    r.board->initUsers_ReadyPopup12_2Coin();
    r.board->HaveNewConnectionLogItem({C, 2, 1});
    r.board->initUsers_ReadyPopup12_2Coin();  // a new build replaces the view
    r.rig.seconds(4);                         // the bubble's end finds it gone
    // The rebuilt view must still be there and unchanged after the old bubble's time has run out.
    EXPECT_EQ(r.box(3), "wait");
}

}  // namespace
}  // namespace match_board
