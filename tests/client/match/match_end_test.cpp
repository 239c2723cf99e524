// The end of a match for the local player: winning, seeing who won, going out with
// the place's rewards, leaving (16) and reporting a seat's name (45).
#include <gtest/gtest.h>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using protocol::NetMsg_Main;

// Brings a match to its running state with known rewards for second place (8 cups, 150 coins) and
// third place (3 cups, 40 coins).
void Started(MatchFixture& f) {
    client::TypeStruct type;
    type.id = 4;
    type._2thCup = 8;
    type._2thCoin = 150;
    type._3thCup = 3;
    type._3thCoin = 40;
    // Type 4 stands at position 1 behind a default entry, so its rewards are found only by
    // matching the id, not by using 4 as an index.
    f.client.connection->types = {client::TypeStruct{}, type};
    f.client.connection->typeSelected = 4;
    f.Deal(FiveSeatDeal());
    f.Start();
    // Drops the messages sent while opening and starting, so a test sees only those it causes
    // itself.
    f.clearSent();
}

TEST(MatchEndTest, TheWinnerSeesItsRewards) {
    MatchFixture f;
    Started(f);
    // The data is cups, coins and xp, in that order.
    f.Game(NetMsg_Main::winGame, "12;300;45");
    const match::MatchPopups& p = f.game().popups();
    EXPECT_TRUE(p.shows(match::GeneralPopup::winner));
    EXPECT_TRUE(p.logoWinner);
    EXPECT_EQ(p.cupReward, "12");
    EXPECT_EQ(p.coinReward, "300");
    EXPECT_EQ(p.xpReward, "45");
    EXPECT_FALSE(p.buttonBox);
    EXPECT_EQ(f.sounder.calls.back(), "effect:9");
}

TEST(MatchEndTest, ThePlayersOutSeeWhoWon) {
    MatchFixture f;
    Started(f);
    // The message carries only an id. Name and number come from the seat: kIds[3] is the fourth
    // record, dealt as "P4".
    f.Game(NetMsg_Main::WinnerGame, kIds[3]);
    const match::MatchPopups& p = f.game().popups();
    EXPECT_TRUE(p.shows(match::GeneralPopup::winner));
    EXPECT_FALSE(p.logoWinner);
    EXPECT_TRUE(p.userWinner);
    EXPECT_EQ(p.userWinnerName, "P4");
    EXPECT_EQ(p.userWinnerNumber, "4");
    EXPECT_EQ(p.userWinnerText, "برنده شد");
}

// Both cases end in the same state, with only the fifth seat left; the state before it decides the
// place. Falling from five in play pays the third-place rewards, falling from two pays the
// second-place ones.
TEST(MatchEndTest, GoingOutShowsThePlacesRewards) {
    struct Case {
        bool twoLeftBefore;
        const char* cups;
        const char* coins;
    };
    for (const Case& c : {Case{false, "3", "40"}, Case{true, "8", "150"}}) {
        SCOPED_TRACE(c.twoLeftBefore);
        MatchFixture f;
        Started(f);
        // Puts three seats out first, leaving the local player and the fifth seat.
        if (c.twoLeftBefore) {
            f.Game(NetMsg_Main::newGameState,
                   State({Seat(kIds[0], 2, "", 1), Seat(kIds[1], 2, "", 1), Seat(kMe, 2, "4"),
                          Seat(kIds[3], 2, "", 1), Seat(kIds[4], 2, "-1")},
                         4));
        }
        // The local seat now has an empty hand, status 1 and 9 in its xp field, which is where the
        // "9" checked below comes from.
        f.Game(NetMsg_Main::newGameState,
               State({Seat(kIds[0], 2, "", 1), Seat(kIds[1], 2, "", 1), Seat(kMe, 2, "", 1, 9),
                      Seat(kIds[3], 2, "", 1), Seat(kIds[4], 2, "-1")},
                     4));
        const match::MatchPopups& p = f.game().popups();
        EXPECT_TRUE(f.game().lose());
        EXPECT_TRUE(p.loser);
        EXPECT_EQ(p.cupRewardLoser, c.cups);
        EXPECT_EQ(p.coinRewardLoser, c.coins);
        EXPECT_EQ(p.xpRewardLoser, "9");
        f.runFor(10.1);
        EXPECT_FALSE(f.game().popups().panelloser);
    }
}

TEST(MatchEndTest, OutOnReturnLeavesByItselfNineSecondsLater) {
    MatchFixture f;
    Started(f);
    f.Game(NetMsg_Main::loseGame, "");
    EXPECT_TRUE(f.game().lose());
    auto leaves = [&f] {
        std::vector<std::string> out;
        for (const auto& m : f.sent())  // the clock's own requests go out meanwhile
            if (m.oprator == protocol::code(NetMsg_Main::RemoveMeFromRoom))
                out.push_back(m.data.value_or(""));
        return out;
    };
    // The two runs bracket the nine seconds: nothing has been sent at 8.9, and exactly one leave
    // request at 9.2.
    f.runFor(8.9);
    EXPECT_TRUE(leaves().empty());
    f.runFor(0.3);
    EXPECT_EQ(leaves(), std::vector<std::string>{"room1," + kMe});
    EXPECT_EQ(f.client.connection->roomId, "");
    // The room id is already cleared; the change to the home scene is checked two frames later.
    f.client.frames(2);
    EXPECT_EQ(f.client.activeSceneName(), client::kHomeSceneName);
}

TEST(MatchEndTest, ANameReportSendsOnlyTheReportedId) {
    MatchFixture f;
    Started(f);
    // The first call only opens the question and sends nothing; the confirmation sends the id and
    // then clears it.
    f.game().alertUserName(kIds[1]);
    EXPECT_TRUE(f.game().popups().userAlertNameConfirm);
    f.game().ConfirmAlertUserName();
    // No frame runs between `Started` and this check, so the clock's own requests cannot add to
    // the count.
    ASSERT_EQ(f.sent().size(), 1u);
    EXPECT_EQ(f.sent()[0].oprator, protocol::code(NetMsg_Main::userInappropriateName));
    EXPECT_EQ(f.sent()[0].data.value_or(""), kIds[1]);
    EXPECT_EQ(f.game().userIDMustReport(), "");
    EXPECT_FALSE(f.game().popups().userAlertNameConfirm);
}

}  // namespace
}  // namespace match_testing
