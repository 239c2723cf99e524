// The end of a match: found at the broadcast after the last elimination or at once
// when a player leaves, booked once per room whatever answers or ticks come late.
#include "protocol/fields.h"
#include "tests/server/core/match/match_test_support.h"

namespace {

using namespace match_test;

class MatchEnd : public MatchFixture {
  protected:
    void putOut(const std::string& id) {
        seat(id).cardInHand = "";
        seat(id).isDead = server::SeatStatus::out;
    }
    /// B, C and D are out; E holds one card that is no `bozorgzade`.
    void lastTwo() {
        putOut(B);
        putOut(C);
        putOut(D);
        seat(E).cardInHand = "10";
    }
    /// A asks two coins, E blocks with a bluff, A challenges: E owes his last card.
    void eOwesHisLastCard() {
        send(NetMsg_Main::coin2, A, A);
        send(NetMsg_Main::c4, E, E);
        send(NetMsg_Main::c6, A, A);
        ASSERT_EQ(driver.openActions(*room), std::vector<std::string>{"c8"});
    }
    Model_Games record() {
        return *driver.db().gameLog.findOne(store::Filter().eq("_id", room->id));
    }
    std::vector<Model_UserBlanceCoin> ledger(const std::string& id) {
        return driver.db().userblance.find(store::FindOptions(store::Filter().eq("userID", id)));
    }
};

TEST_F(MatchEnd, TheLastLossEndsTheMatchWithItsBookkeepingAndMessages) {
    lastTwo();
    eOwesHisLastCard();
    send(NetMsg_Main::c8_1, E + ",10", E);

    EXPECT_EQ(room->inGame, server::RoomPhase::roomClosing);
    const auto win = driver.outbox.of(A, codeOf(NetMsg_Main::winGame));
    ASSERT_EQ(win.size(), 1u);
    // Room type 0: 1 cup and 300 coins; A earned 2 (two coins) and 5 (a right challenge).
    EXPECT_EQ(*win[0].data, "1;300;7");
    for (const std::string& out : {B, C, D, E}) {
        const auto told = driver.outbox.of(out, codeOf(NetMsg_Main::WinnerGame));
        ASSERT_EQ(told.size(), 1u) << out;
        EXPECT_EQ(*told[0].data, A);
    }
    EXPECT_TRUE(driver.outbox.of(E, codeOf(NetMsg_Main::c8_2)).empty())
        << "the broadcast that found the winner is not sent";
    EXPECT_EQ(record().status, 2);
    EXPECT_EQ(record().winner, A);
    EXPECT_EQ(record().winner2th, E);
    EXPECT_EQ(driver.db().FindFinancialsWithId(A)->coin, 1300);
    EXPECT_EQ(driver.db().FindAccountWithId(A)->cup, 1);
    EXPECT_EQ(driver.db().FindValueWithId(A)->cupWeek, 1);
    EXPECT_EQ(driver.db().FindValueWithId(A)->cupMonth, 1);
    EXPECT_EQ(driver.db().FindStatisticsWithId(A)->wins, 1);
    EXPECT_EQ(driver.db().FindAccountWithId(A)->xp, 7) << "a public room books the experience";
    EXPECT_EQ(driver.db().FindAccountWithId(E)->xp, 0);
    const auto lines = ledger(A);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinWinGame);
    EXPECT_EQ(lines[0].newValue - lines[0].oldValue, 300);
}

TEST_F(MatchEnd, LateAnswersTicksAndRoutinesAfterTheEndBookNothingTwice) {
    lastTwo();
    eOwesHisLastCard();
    send(NetMsg_Main::c8_1, E + ",10", E);
    const RoomPtr held = room;  // what a routine would still hold
    send(NetMsg_Main::c8_1, E + ",10", E);
    send(NetMsg_Main::coin1, A, A);
    driver.tick(6);  // destroys the room; nothing left to expire
    EXPECT_EQ(driver.registry().FindRoom(held->id), nullptr);
    EXPECT_FALSE(driver.rules().CheckWinAndLoseGame(held));
    driver.rules().GameFunction_ForceChangeTurn(held);
    EXPECT_EQ(driver.outbox.of(A, codeOf(NetMsg_Main::winGame)).size(), 1u);
    EXPECT_EQ(ledger(A).size(), 1u);
    EXPECT_EQ(driver.db().FindStatisticsWithId(A)->wins, 1);
}

TEST_F(MatchEnd, ATimeOutAndAnAnswerInTheSameTickEndTheMatchOnce) {
    lastTwo();
    eOwesHisLastCard();
    driver.tick(3);
    // The answer and the expiry meet: the loss expires at this tick, the answer comes after.
    driver.tick();
    send(NetMsg_Main::c8_1, E + ",10", E);
    driver.tick();
    EXPECT_EQ(driver.outbox.of(A, codeOf(NetMsg_Main::winGame)).size(), 1u);
    EXPECT_EQ(driver.db().FindStatisticsWithId(A)->wins, 1);
    EXPECT_EQ(driver.db().FindStatisticsWithId(E)->loses, 1);
}

TEST_F(MatchEnd, LeavingWithOneSeatLeftInPlayEndsTheMatchAtOnce) {
    putOut(C);
    putOut(D);
    putOut(E);
    seat(B).isDead = server::SeatStatus::left;  // left earlier
    driver.request(codeOf(NetMsg_Main::RemoveMeFromRoom), room->id + "," + A, B);
    EXPECT_EQ(room->inGame, server::RoomPhase::roomPlaying) << "a request naming another seat";
    seat(B).isDead = server::SeatStatus::inPlay;
    driver.rules().RemoveMeFromRoom(room->id + "," + B, B);
    EXPECT_EQ(room->inGame, server::RoomPhase::roomClosing);
    EXPECT_EQ(driver.outbox.of(A, codeOf(NetMsg_Main::winGame)).size(), 1u);
    EXPECT_TRUE(driver.outbox.codes(B).empty()) << "the one who left hears nothing";
    EXPECT_EQ(driver.outbox.of(C, codeOf(NetMsg_Main::WinnerGame)).size(), 1u);
    EXPECT_EQ(record().winner2th, "0") << "leaving is no place";
}

TEST_F(MatchEnd, TheLongMatchCheckOfTheTickEndsAMatchWithOneSeatLeftOnce) {
    putOut(B);
    putOut(C);
    putOut(D);
    putOut(E);
    driver.registry().serverData.aliveTimeNeedCheck = 10;
    room->aliveTime = 10;
    driver.tick(3);
    EXPECT_EQ(driver.outbox.of(A, codeOf(NetMsg_Main::winGame)).size(), 1u);
    EXPECT_EQ(record().winner, A);
    EXPECT_EQ(driver.db().FindStatisticsWithId(A)->wins, 1);
}

TEST_F(MatchEnd, AFriendMatchBooksNoExperienceToTheAccounts) {
    room->ownerID = B;
    lastTwo();
    eOwesHisLastCard();
    send(NetMsg_Main::c8_1, E + ",10", E);
    EXPECT_EQ(driver.db().FindAccountWithId(A)->xp, 0);
    EXPECT_EQ(record().winner, A);
}

TEST_F(MatchEnd, ACancelledDealtRoomMarksItsMatchRecord) {
    EXPECT_EQ(record().status, 0);
    EXPECT_EQ(record().user1, A);
    EXPECT_EQ(record().user5, E);
    room->inGame = server::RoomPhase::roomDealt;
    driver.registry().cancelStalledDealtRoom(*room);
    EXPECT_EQ(record().status, -1);
}

}  // namespace
