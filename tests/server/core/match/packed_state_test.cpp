// The packed game state and the deal text: byte-exact texts, one masked copy per
// recipient, who receives a state, and the expiry each decision shows.
#include "server/core/match/packed_state.h"

#include "protocol/fields.h"
#include "server/core/rooms/deal_text.h"
#include "tests/server/core/match/match_test_support.h"

namespace {

using namespace match_test;

// The start time behind the expected expiries: the literal 1800000003 below is this value plus 3.
constexpr std::int64_t kNow = 1'800'000'000;

// One coin moves from the bank to A, so A shows 3 and the bank 49 instead of 50. The unmasked text
// is built from the room after the request, then compared with what B and A were sent.
TEST_F(MatchFixture, TheFirstCoinOfAMatchSendsTheStateByteForByteMaskedPerSeat) {
    auto values = driver.db().FindValueWithId(B);
    // Two different values, so that swapping the fields would show: B's record carries "3;2" where
    // the other seats have "0;0".
    values->activeBackCart = 3;
    values->activeModelCart = 2;
    driver.db().values.saveById(*values);
    send(NetMsg_Main::coin1, A, A);

    const std::string r = room->id;
    const std::string full = r +
                             "|10000001;player10000001;3;0,3;0;0;0;0;1;True"
                             "$10000002;player10000002;2;6,9;0;0;3;2;0;True"
                             "$10000003;player10000003;2;1,12;0;0;0;0;0;True"
                             "$10000004;player10000004;2;4,7;0;0;0;0;0;True"
                             "$10000005;player10000005;2;10,13;0;0;0;0;0;True"
                             "|2,5,8,11,14||49|1|100|0|0|10000001||1800000003";
    EXPECT_EQ(
        server::BuildPackedGameState(
            *room, [&](const std::string& id) { return server::StoredSeatLooks(driver.db(), id); },
            static_cast<std::int32_t>(kNow + 3)),
        full);

    // B's copy differs from the full text only in the other four hands and the deck; each hidden
    // card becomes one "-1".
    const auto toB = driver.outbox.of(B, codeOf(NetMsg_Main::coin1));
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_EQ(*toB[0].data, r + "|10000001;player10000001;3;-1,-1;0;0;0;0;1;True"
                                "$10000002;player10000002;2;6,9;0;0;3;2;0;True"
                                "$10000003;player10000003;2;-1,-1;0;0;0;0;0;True"
                                "$10000004;player10000004;2;-1,-1;0;0;0;0;0;True"
                                "$10000005;player10000005;2;-1,-1;0;0;0;0;0;True"
                                "|-1,-1,-1,-1,-1||49|1|100|0|0|10000001||1800000003");
    const auto toA = driver.outbox.of(A, codeOf(NetMsg_Main::coin1));
    ASSERT_EQ(toA.size(), 1u);
    EXPECT_EQ(*toA[0].data, server::MaskGameText(full, A));
    // The comparison above relies on the mask function itself, so this checks separately that A's
    // own hand is open.
    EXPECT_NE(toA[0].data->find("10000001;player10000001;3;0,3;"), std::string::npos);
}

// The seats hold two, one and no cards, which become "-1,-1", "-1" and an empty field. The two
// "4,7" fields after the deck stay open to every viewer.
TEST(MaskGameText, HidesEveryCardTheViewerMayNotSeeAndKeepsTheirCount) {
    const std::string text =
        "R|1;a;2;0,3;0;0;0;0;0;True$2;b;2;6;0;0;0;0;0;True$3;c;2;;1;0;0;0;0;False"
        "|2,5,8|4,7|40|0|1|2|0|1|4,7|99";
    struct Case {
        const char* viewer;
        // How many cards from the front of the deck stay readable: 2 turns "2,5,8" into "2,5,-1".
        int openDeck;
        const char* masked;
    };
    // Viewer "9" sits in no seat and so sees no hand at all.
    const Case cases[] = {
        {"1", 0,
         "R|1;a;2;0,3;0;0;0;0;0;True$2;b;2;-1;0;0;0;0;0;True$3;c;2;;1;0;0;0;0;False"
         "|-1,-1,-1|4,7|40|0|1|2|0|1|4,7|99"},
        {"2", 0,
         "R|1;a;2;-1,-1;0;0;0;0;0;True$2;b;2;6;0;0;0;0;0;True$3;c;2;;1;0;0;0;0;False"
         "|-1,-1,-1|4,7|40|0|1|2|0|1|4,7|99"},
        {"1", 2,
         "R|1;a;2;0,3;0;0;0;0;0;True$2;b;2;-1;0;0;0;0;0;True$3;c;2;;1;0;0;0;0;False"
         "|2,5,-1|4,7|40|0|1|2|0|1|4,7|99"},
        {"9", 0,
         "R|1;a;2;-1,-1;0;0;0;0;0;True$2;b;2;-1;0;0;0;0;0;True$3;c;2;;1;0;0;0;0;False"
         "|-1,-1,-1|4,7|40|0|1|2|0|1|4,7|99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server::MaskGameText(text, c.viewer, c.openDeck), c.masked)
            << "viewer " << c.viewer << " open " << c.openDeck;
}

// `deleteCarts` travels in field 10 of the next state and is empty in the one after. B can take
// the second coin because A's coin passed the turn.
TEST_F(MatchFixture, ALostHandTravelsInOneStateOnly) {
    room->deleteCarts = "4,7";
    send(NetMsg_Main::coin1, A, A);
    send(NetMsg_Main::coin1, B, B);
    const auto states = driver.outbox.of(E, codeOf(NetMsg_Main::coin1));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(protocol::SplitFields(*states[0].data, '|')[10], "4,7");
    EXPECT_EQ(protocol::SplitFields(*states[1].data, '|')[10], "");
}

TEST_F(MatchFixture, ALongDecisionShowsTheLongExpiryButRunsOnTheShortLimit) {
    send(NetMsg_Main::coin2, A, A);
    send(NetMsg_Main::c4, B, B);
    send(NetMsg_Main::c6, A, A);  // B holds no bozorgzade: 308, B owes a card
    const auto shown = driver.outbox.of(E, codeOf(NetMsg_Main::c7_5));
    ASSERT_EQ(shown.size(), 1u);
    // The expiry shown to clients is one second past the kNow + 3 of a plain coin state. It is
    // only text; the time-out below is counted in ticks.
    EXPECT_EQ(protocol::SplitFields(*shown[0].data, '|')[11], std::to_string(kNow + 4));
    // Three ticks and then one more pin the limit from both sides: no loss at 3, exactly one at 4.
    driver.tick(3);
    EXPECT_EQ(driver.outbox.of(E, codeOf(NetMsg_Main::c8_2)).size(), 0u) << "not yet at 3 ticks";
    driver.tick();
    EXPECT_EQ(driver.outbox.of(E, codeOf(NetMsg_Main::c8_2)).size(), 1u)
        << "the loss fires after aliveTimeAction_B, not aliveTimeAction_25";
}

// B, C and D each break one condition for receiving the state. A is the plain case, and E shows
// that `out` does not count as having left.
TEST_F(MatchFixture, OnlyConnectedHumansWhoHaveNotLeftGetTheState) {
    seat(B).isCpu = 1;
    seat(C).isDead = server::SeatStatus::left;
    seat(D).isConnect = false;
    seat(E).isDead = server::SeatStatus::out;
    seat(E).cardInHand = "";
    send(NetMsg_Main::coin1, A, A);
    EXPECT_EQ(driver.outbox.codes(A), std::vector<int>{codeOf(NetMsg_Main::coin1)});
    EXPECT_TRUE(driver.outbox.codes(B).empty()) << "a bot";
    EXPECT_TRUE(driver.outbox.codes(C).empty()) << "left the match";
    EXPECT_TRUE(driver.outbox.codes(D).empty()) << "not connected";
    EXPECT_EQ(driver.outbox.codes(E), std::vector<int>{codeOf(NetMsg_Main::coin1)})
        << "a seat that is out still watches";
}

// The deal text has nine fields per seat where the packed state has ten. One mask serves both
// because the seats are field 1, the deck field 2 and the hand record field 3 in each.
TEST_F(MatchFixture, AFiveSeatDealTextHasFourDollarsAndNineFieldSeatsInEveryCopy) {
    const std::string deal = server::BuildDealText(*room, driver.db());
    EXPECT_EQ(std::count(deal.begin(), deal.end(), '$'), 4);
    EXPECT_TRUE(deal.ends_with("|100|0|0|0|0|0"));
    const std::string mine = server::MaskGameText(deal, C);
    EXPECT_EQ(std::count(mine.begin(), mine.end(), '$'), 4);
    const auto fields = protocol::SplitFields(mine, '|');
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[2], "-1,-1,-1,-1,-1");
    const auto seats = protocol::SplitFields(fields[1], '$');
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const auto record = protocol::SplitFields(seats[i], ';');
        ASSERT_EQ(record.size(), 9u);
        // Index 2 is C, the viewer, whose hand alone stays readable.
        EXPECT_EQ(record[3], i == 2 ? "1,12" : "-1,-1");
    }
}

// Each of the four separators becomes one space, so a name cannot add a field, seat or card to the
// text. Letters outside ASCII pass unchanged.
TEST(NameForGameText, NoSeparatorOfANameShiftsAField) {
    EXPECT_EQ(server::NameForGameText("a,b|c$d;e"), "a b c d e");
    EXPECT_EQ(server::NameForGameText("علی"), "علی");
}

}  // namespace
