// The table as the match draws it: the seat slots of the first draw, and what every
// redraw changes.
#include <gtest/gtest.h>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using match::SeatLetter;

// There is no Start here: dealing alone must send the request and show the start popup, while the
// first draw is still outstanding.
TEST(MatchTableTest, TheReadyRequestGoesOutWhenTheSceneOpens) {
    MatchFixture f;
    f.Deal(FiveSeatDeal());
    ASSERT_FALSE(f.sent().empty());
    EXPECT_EQ(f.sent().back().oprator, protocol::code(protocol::NetMsg_Main::clientReadyToPlay));
    // The player id comes before the room id, the reverse of the order the turn decisions use.
    EXPECT_EQ(f.sent().back().data.value_or(""), kMe + ",room1");
    EXPECT_TRUE(f.game().popups().shows(match::GeneralPopup::startUp1));
    EXPECT_FALSE(f.game().initScreenGameEnd());
}

// With the own record at index 2, the records before it take Y and W and turn their cards by -90,
// and those after it take X and Z with 90. The number is the record index plus one, while
// environment is the index itself.
TEST(MatchTableTest, OwnRecordThirdGivesTheOthersYWXZNumberedOneTwoFourFive) {
    MatchFixture f;
    f.Deal(FiveSeatDeal());
    f.Start();
    const match::TableModel& table = f.game().Table();
    struct Row {
        SeatLetter letter;
        std::string id, number;
        int rotation, environment;
    };
    const std::vector<Row> rows = {
        {SeatLetter::Me, kMe, "3", 0, 2},      {SeatLetter::Y, kIds[0], "1", -90, 0},
        {SeatLetter::W, kIds[1], "2", -90, 1}, {SeatLetter::X, kIds[3], "4", 90, 3},
        {SeatLetter::Z, kIds[4], "5", 90, 4},
    };
    for (const auto& row : rows) {
        const match::TableSeat& seat = table.seat(row.letter);
        SCOPED_TRACE(row.id);
        EXPECT_EQ(seat.userId, row.id);
        EXPECT_EQ(seat.number, row.number);
        EXPECT_EQ(seat.cardRotation, row.rotation);
        EXPECT_EQ(seat.environment, row.environment);
        EXPECT_EQ(seat.xp, "0");
        ASSERT_EQ(seat.cards.size(), 2u);
        // Only the own cards show their faces; the markers stay face down.
        EXPECT_EQ(seat.cards[0].faceUp, row.letter == SeatLetter::Me);
    }
    // Counted from zero, so index 2 is the seat numbered 3.
    EXPECT_EQ(f.game().me(), 2);
    EXPECT_EQ(table.deckCount, "5");
    EXPECT_TRUE(f.game().initScreenGameEnd());
    EXPECT_TRUE(table.seat(SeatLetter::Y).turnSign);
}

TEST(MatchTableTest, ARedrawShowsExperienceOutSignsDisconnectsAndThePile) {
    MatchFixture f;
    f.Deal(FiveSeatDeal());
    f.Start();
    // The last record has its closing True, four characters long, replaced by False, which marks
    // that player as disconnected. An out value of 1 or 2 empties the seat, even where the hand
    // still lists two cards as for the fourth record.
    const std::string state =
        State({Seat(kIds[0], 2, "-1", 0, 7), Seat(kIds[1], 2, "", 1), Seat(kMe, 3, "4,10", 0, 5),
               Seat(kIds[3], 2, "-1,-1", 2),
               Seat(kIds[4], 2, "-1,-1").replace(Seat(kIds[4], 2, "-1,-1").size() - 4, 4, "False")},
              1, 100, "0", "0", "0", "6,0,7");
    f.Game(protocol::NetMsg_Main::newGameState, state);
    const match::TableModel& table = f.game().Table();
    EXPECT_EQ(table.seat(SeatLetter::Me).xp, "5");
    EXPECT_EQ(table.seat(SeatLetter::Me).coins, "3");
    EXPECT_EQ(table.seat(SeatLetter::Y).xp, "7");
    EXPECT_EQ(table.seat(SeatLetter::Y).cards.size(), 1u);
    EXPECT_TRUE(table.seat(SeatLetter::W).out);  // out, no cards left
    EXPECT_TRUE(table.seat(SeatLetter::W).cards.empty());
    EXPECT_TRUE(table.seat(SeatLetter::X).out);  // left: no cards whatever its hand says
    EXPECT_TRUE(table.seat(SeatLetter::X).cards.empty());
    EXPECT_TRUE(table.seat(SeatLetter::Z).disconnected);
    EXPECT_FALSE(table.seat(SeatLetter::Y).disconnected);
    // The pile 6,0,7 gives two entries: 6 and 7 belong to one role, so they are counted as 2 under
    // the first id seen, and 0 stands alone with 1.
    ASSERT_EQ(table.revealed.size(), 2u);
    EXPECT_EQ(table.revealed[0].cardId, 6);
    EXPECT_EQ(table.revealed[0].count, 2);
    EXPECT_EQ(table.revealed[1].cardId, 0);
    EXPECT_EQ(table.revealed[1].count, 1);
    // The banner counts seats from one, so turn index 1 is announced as player 2.
    EXPECT_EQ(table.bannerTitle, "نوبت بازیکن شماره 2 است");
    EXPECT_TRUE(table.seat(SeatLetter::W).turnSign);  // turn index 1, the second record
    EXPECT_FALSE(table.seat(SeatLetter::Y).turnSign);
    // A malformed state changes nothing and is shown again as it was.
    f.Game(protocol::NetMsg_Main::newGameState, "room1|broken");
    // The table is asked for again after the bad message, and the 3 coins of the last good state
    // must still be there.
    EXPECT_EQ(f.game().Table().seat(SeatLetter::Me).coins, "3");
}

}  // namespace
}  // namespace match_testing
