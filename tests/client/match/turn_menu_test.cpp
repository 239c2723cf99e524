// The new-turn menu and its coin rules, the target choice, and sending each decision
// once.
#include <gtest/gtest.h>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using protocol::NetMsg_Main;

// Reduces messages to code and text so that tests can compare them. A message without data becomes
// an empty string.
std::vector<std::pair<int, std::string>> Codes(const std::vector<protocol::Net_Message>& sent) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& m : sent)
        out.push_back({m.oprator, m.data.value_or("")});
    return out;
}

/// A started match whose new turn is the local player's, with `coins` coins.
void MyTurnWith(MatchFixture& f, int coins) {
    // The deal gives the first turn to seat 0, so the state sent below, with turn index 2, really
    // moves the turn to the local player.
    f.Deal(FiveSeatDeal(2, 0));
    f.Start();
    // Drops what the opening sent, such as the ready request, so that tests count only what the
    // new turn causes.
    f.clearSent();
    f.Game(NetMsg_Main::newGameState,
           State({Seat(kIds[0], 2, "-1,-1"), Seat(kIds[1], 2, "-1,-1"), Seat(kMe, coins, "4,10"),
                  Seat(kIds[3], 2, "-1,-1"), Seat(kIds[4], 2, "-1,-1")},
                 2));
    f.runFor(0.1);
}

// At ten coins or more the menu is skipped: the target choice opens at once and the forced request
// goes out without a press. Below that nothing is sent until the player chooses.
TEST(TurnMenuTest, TheCoinsDecideTheButtonsAndTenForceAStrako) {
    struct Case {
        int coins;
        bool menu, killer, strako, forced;
    };
    // The values sit on both sides of each limit: 2 and 3 for the killer, 6 and 7 for the strako,
    // 9 and 10 for the forced one.
    const std::vector<Case> cases = {
        {2, true, false, false, false},  {3, true, true, false, false},
        {6, true, true, false, false},   {7, true, true, true, false},
        {9, true, true, true, false},    {10, false, false, false, true},
        {12, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        MatchFixture f;
        MyTurnWith(f, c.coins);
        const match::MatchPopups& p = f.game().popups();
        EXPECT_EQ(p.shows(match::PopupType::newTurnMenu), c.menu);
        // The button flags and the countdown text are checked only while the menu is up.
        if (c.menu) {
            EXPECT_EQ(p.btnAdamKosh, c.killer);
            EXPECT_EQ(p.btnStrakon, c.strako);
            EXPECT_EQ(p.type10.text, "20 ثانیه");
        }
        EXPECT_EQ(p.shows(match::PopupType::targetChoice), c.forced);
        EXPECT_EQ(f.game().NeedUserForStrako(), c.forced);
        const auto sent = Codes(f.sent());
        if (c.forced) {
            // Fatal, since the first message is read by index right after.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, protocol::code(NetMsg_Main::forceStrako));
            EXPECT_EQ(sent[0].second, "room1," + kMe);
            EXPECT_EQ(p.type7Header.actionName, "بیشتر از ۱۰ سکه داری ، مجبوری استراکو کنی");
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

// The first draw holds the menu back, unlike a later turn, where a tenth of a second is enough for
// it to appear.
TEST(TurnMenuTest, TheFirstDrawOpensTheMenuTwoSecondsLater) {
    MatchFixture f;
    f.Deal(FiveSeatDeal(2, 2));
    f.Start();
    EXPECT_FALSE(f.game().popups().shows(match::PopupType::newTurnMenu));
    f.runFor(2.1);
    EXPECT_TRUE(f.game().popups().shows(match::PopupType::newTurnMenu));
}

TEST(TurnMenuTest, ATargetChoiceSendsThePickedTargetOnce) {
    struct Case {
        match::DecisionButton opener;
        NetMsg_Main code;
        const char* header;
    };
    const std::vector<Case> cases = {
        {match::DecisionButton::f5, NetMsg_Main::a1, "برای آدم کشی"},
        {match::DecisionButton::f4, NetMsg_Main::f1, "برای باج گیری"},
        {match::DecisionButton::f6, NetMsg_Main::strako, "برای استراکو کردن"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(protocol::code(c.code));
        MatchFixture f;
        // Seven coins is the lowest amount at which all three actions are open and no strako is
        // forced.
        MyTurnWith(f, 7);
        f.game().Press(c.opener);
        EXPECT_TRUE(f.game().popups().shows(match::PopupType::targetChoice));
        EXPECT_EQ(f.game().popups().type7Header.actionName, c.header);
        EXPECT_EQ(f.game().popups().type7Header.number, "3");
        f.game().SelectUserWithOPAndDoThisWork(kMe);  // the own entry is no target
        f.game().SelectUserWithOPAndDoThisWork(kIds[3]);
        f.game().SelectUserWithOPAndDoThisWork(kIds[4]);  // a second pick sends nothing
        const auto sent = Codes(f.sent());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, protocol::code(c.code));
        // The order is room, target, sender. The target is the first valid pick, so neither the
        // own entry nor the later pick replaced it.
        EXPECT_EQ(sent[0].second, "room1," + kIds[3] + "," + kMe);
    }
}

// The lock covers the whole menu and not just the pressed button: after f2, f1 sends nothing
// either. With 4 coins no forced request can add to the count.
TEST(TurnMenuTest, AMenuButtonSendsOnceUntilTheNextMessage) {
    MatchFixture f;
    MyTurnWith(f, 4);
    f.game().Press(match::DecisionButton::f2);
    f.game().Press(match::DecisionButton::f2);
    f.game().Press(match::DecisionButton::f1);
    ASSERT_EQ(f.sent().size(), 1u);
    EXPECT_EQ(f.sent()[0].oprator, protocol::code(NetMsg_Main::coin2));
}

}  // namespace
}  // namespace match_testing
