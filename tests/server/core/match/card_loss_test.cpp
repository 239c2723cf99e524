// Card debts and losses, the proven-card swap, elimination with its places, the turn
// order and the idle-turn rule.
#include "server/core/match/card_roles.h"
#include "tests/server/core/match/match_test_support.h"

namespace {

using namespace match_test;

// The rows run through one fixture and cover both places of a kept card. In "1,7" the first card
// is a `bozorgzade`, so the second goes. In "7,1" and "4,9" the first card is none, so it goes.
TEST_F(MatchFixture, ADefaultLossKeepsABozorgzadeFirstCardElseLosesTheFirst) {
    struct Case {
        const char* hand;
        const char* kept;
        const char* faceUp;
    };
    const Case cases[] = {
        {"1,7", "1", "7"}, {"7,1", "1", "7"}, {"4,9", "9", "4"}, {"0,2", "0", "2"}};
    for (const Case& c : cases) {
        seat(B).cardInHand = c.hand;
        // The face-up text grows with each loss, so without this reset the second row would find
        // the first row's 7 still in front of its own.
        room->faceCart.reset();
        // The debt must be booked first, because a forced loss with no debt open takes nothing.
        // The loss then uses the debt up, which the empty list below confirms.
        driver.rules().VoidCartMustDelete(*room, B);
        driver.rules().RemoveForceOneCart(*room, B);
        EXPECT_EQ(seat(B).cardInHand, c.kept) << c.hand;
        EXPECT_EQ(room->faceCart, c.faceUp) << "the first face-up card has no leading comma";
        EXPECT_TRUE(debts().empty());
    }
}

// The steps build on one another: B starts with "6,9", loses 9 by choice and then 6 by force.
TEST_F(MatchFixture, ALossNeedsADebtAndTheLastCardEliminates) {
    // Both ways of losing a card, forced and chosen, are tried before a debt exists, and neither
    // may touch the hand.
    driver.rules().RemoveForceOneCart(*room, B);
    driver.rules().RemoveOneCart(*room, B, "6");
    EXPECT_EQ(seat(B).cardInHand, "6,9") << "no debt, no loss";

    // This one debt lasts until the 9 is given: naming a 4 that B does not hold neither costs him
    // a card nor settles it.
    driver.rules().VoidCartMustDelete(*room, B);
    driver.rules().RemoveOneCart(*room, B, "4");
    EXPECT_EQ(seat(B).cardInHand, "6,9") << "a card he does not hold";
    EXPECT_EQ(debts(), std::vector<std::string>{B}) << "the debt stays";
    driver.rules().RemoveOneCart(*room, B, "9");
    EXPECT_EQ(seat(B).cardInHand, "6");
    // The 9 paid the first debt, so the last card needs a debt of its own.
    driver.rules().VoidCartMustDelete(*room, B);
    driver.rules().RemoveForceOneCart(*room, B);
    EXPECT_EQ(seat(B).cardInHand, "");
    EXPECT_EQ(seat(B).isDead, server::SeatStatus::out);
    // Face-up cards are kept in the order of their loss, each new one added after a comma.
    EXPECT_EQ(room->faceCart, "9,6");
}

TEST_F(MatchFixture, AProvenCardIsSwappedWithTheTopOfTheDeck) {
    seat(B).cardInHand = "0,2";
    driver.rules().OneCartShownWeNeedChangeThis(*room, B, {"0", "2"}, 1);
    EXPECT_EQ(seat(B).cardInHand, "0,2") << "deck top 2 replaced the shown 2";
    // A swap of 2 for 2 cannot be told from no swap at all, so the deck is rewritten with 8 on top
    // to make the second exchange visible in the hand.
    room->backCart = "8,5,11,14,3";
    driver.rules().OneCartShownWeNeedChangeThis(*room, B, {"0", "2"}, 1);
    EXPECT_EQ(seat(B).cardInHand, "0,8") << "the last card of the role went";
    auto deck = server::CardsOfHand(*room->backCart);
    // The place of the returned card is not pinned, so the deck is sorted before comparing. The
    // ids sort as text, which puts "11" before "2".
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, (std::vector<std::string>{"11", "14", "2", "3", "5"}));
    EXPECT_FALSE(room->faceCart.has_value()) << "a shown card goes back unseen";
}

TEST_F(MatchFixture, SecondPlaceIsBookedOnlyWhenTwoWereInPlay) {
    // A hand of one card makes a single forced loss enough to put the seat out.
    const auto eliminate = [&](const std::string& id) {
        seat(id).cardInHand = "4";
        driver.rules().VoidCartMustDelete(*room, id);
        driver.rules().RemoveForceOneCart(*room, id);
    };
    eliminate(B);
    eliminate(C);
    eliminate(D);
    // Three seats are out and A and E remain. D went while three were in play, so no place is
    // booked yet and the field still holds "0".
    EXPECT_EQ(driver.db().gameLog.findOne(store::Filter().eq("_id", room->id))->winner2th, "0");
    // E goes while only he and A are in play, which makes him second.
    eliminate(E);
    const auto record = driver.db().gameLog.findOne(store::Filter().eq("_id", room->id));
    EXPECT_EQ(record->winner2th, E);
    // Room type 0: second place 0 cups and 150 coins with a kind 2 line; the others lose
    // a cup, floored at zero (the accounts start at 0), and get no coins.
    EXPECT_EQ(driver.db().FindFinancialsWithId(E)->coin, 1150);
    EXPECT_EQ(driver.db().FindFinancialsWithId(B)->coin, 1000);
    EXPECT_EQ(driver.db().FindAccountWithId(B)->cup, 0) << "floored at zero";
    EXPECT_EQ(driver.db().FindStatisticsWithId(B)->loses, 1);
    // Second place still counts as a loss in the statistics, although it pays coins.
    EXPECT_EQ(driver.db().FindStatisticsWithId(E)->loses, 1);
    const auto lines =
        driver.db().userblance.find(store::FindOptions(store::Filter().eq("userID", E)));
    // An assertion that stops the test is needed here, since the next lines index the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinWin2ThGame);
    EXPECT_EQ(lines[0].oldValue, 1000);
    EXPECT_EQ(lines[0].newValue, 1150);
}

TEST_F(MatchFixture, TheTurnSkipsSeatsOutOrGoneAndWraps) {
    // Seats count from 0, so the turn is at D. The search passes E at 4, wraps to A at 0, passes
    // him too and stops at B, 1.
    room->userTurn = 3;
    seat(E).isDead = server::SeatStatus::out;
    seat(A).isDead = server::SeatStatus::left;
    driver.rules().ChangeTurn(*room);
    EXPECT_EQ(room->userTurn, 1);
}

// Each case on its own match, one server at a time.
TEST(IdleRule, WaitsForADecisionThenPassesOrTakesACoin) {
    struct Case {
        const char* name;
        // Null leaves the match as it was dealt, with A on turn holding 2 coins.
        std::function<void(MatchSetup&)> arrange;
        std::vector<int> seen;
        int turnCoins;
    };
    // The coins tell the outcomes apart: an open decision or an ended action leaves A's 2, idling
    // takes one coin for 3, and the ten-coin duty costs seven, 10 - 7 = 3.
    const Case cases[] = {
        {"a decision is open", [](MatchSetup& m) { m.send(NetMsg_Main::coin2, A, A); }, {}, 2},
        {"the action ended without passing the turn",
         [](MatchSetup& m) { m.driver.rules().ReadyForNewAction(*m.room); },
         {codeOf(NetMsg_Main::newGameState)},
         2},
        {"the turn player did nothing", nullptr, {codeOf(NetMsg_Main::coin1)}, 3},
        {"the turn player owes a strako",
         [](MatchSetup& m) { m.room->inRoomUserDatas[0].coin = 10; },
         {codeOf(NetMsg_Main::strako2)},
         3},
    };
    for (const Case& c : cases) {
        MatchSetup m;
        // Calling an empty `std::function` throws, so the row without a preparation must skip the
        // call.
        if (c.arrange)
            c.arrange(m);
        // Reading the codes also empties them. This drops what the preparation sent, so the next
        // reading holds only what the idle rule sends.
        m.seenByE();
        m.driver.rules().GameFunction_ForceChangeTurn(m.room);
        EXPECT_EQ(m.seenByE(), c.seen) << c.name;
        EXPECT_EQ(m.seat(A).coin, c.turnCoins) << c.name;
    }
}

TEST_F(MatchFixture, ANewTurnClearsTheDebtsOfTheTurnBefore) {
    driver.rules().VoidCartMustDelete(*room, B);
    // Taking one coin completes A's turn, and the change of turn is what drops B's unpaid debt.
    send(NetMsg_Main::coin1, A, A);
    EXPECT_TRUE(debts().empty());
}

}  // namespace
