// Matchmaking (9), the room reply (10), the seat list (28) and the ready report (12).
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;

// Sends requests from online test accounts to a running server and checks two sides: the replies
// each Player has gathered and the rooms in the server's registry. makeRoom plants rooms in a
// chosen phase, so a test can start in the middle of a game. Replies stay with a Player until
// clear(), so a count covers earlier requests as well. Seating happens on the request itself,
// while the deal, the start and the entry fee wait for a tick.
class Matchmaking : public RoomsFixture {};

// One account, one room type and the single reply expected. Where the order of refusals matters, a
// row breaks several conditions at once, so the reply tells which check came first.
struct RefusalCase {
    const char* name;
    // 0 closes matchmaking for everyone, whatever the account holds.
    int canPlay;
    int roomType;  // seeded: 0 fee 200, 1 fee 5000 VIP only, 2 fee 1000
    int coins;
    int activeVip;
    const char* reply;              // "room" = seated in a room
    const char* dateVip = nullptr;  // none: far ahead while VIP
};

TEST_F(Matchmaking, RefusesInOrderClosedThenVipThenCoinsAndSeatsAnEqualBalance) {
    // The first row fails on all three counts and must get -3. The pairs around the fee fix the
    // comparison: 199 against 200 is refused, 200 against 200 is seated. In the last row 5000
    // coins would pay the fee, so -2 can come only from the passed end date.
    const RefusalCase cases[] = {
        {"closed beats everything", 0, 1, 0, 0, "-3"},
        {"vip beats too few coins", 1, 1, 10, 0, "-2"},
        {"vip player short of coins", 1, 1, 4999, 1, "-1"},
        {"one coin under the fee", 1, 0, 199, 0, "-1"},
        {"balance equal to the fee is seated", 1, 0, 200, 0, "room"},
        {"vip player with the fee is seated", 1, 1, 5000, 1, "room"},
        {"vip flag set but its end date passed", 1, 1, 5000, 1, "-2", "1000"},
    };
    int next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one server, so the switch is set again on each pass; otherwise the closed
        // state of the first row would carry over.
        server.host->canPlay = c.canPlay;
        AccountSpec spec;
        // A new account per row, 20000000 to 20000006, because an account that already has a seat
        // would be answered with its old room.
        spec.id = std::to_string(20000000 + next++);
        spec.coins = c.coins;
        spec.activeVip = c.activeVip;
        // Without a date in the row, the default of AccountSpec stays in place.
        if (c.dateVip)
            spec.dateVip = c.dateVip;
        Player p = online(spec);
        request(p, NetMsg_Main::clientStartMatchMaking, p.id + "," + std::to_string(c.roomType));
        // The same code carries a room id on success and a negative number on refusal, so the text
        // decides which it was.
        const auto replies = p.withCode(codeOf(NetMsg_Main::sendtRoomID));
        ASSERT_EQ(replies.size(), 1u);
        if (std::string(c.reply) == "room") {
            const RoomPtr room = registry().FindRoom(*replies[0].data);
            ASSERT_NE(room, nullptr);
            EXPECT_EQ(replies[0].data->size(), 8u);
            // The new seat is the last one; an earlier row's player may already sit in the same
            // room.
            const auto& seat = room->inRoomUserDatas.back();
            EXPECT_EQ(seat.id, p.id);
            EXPECT_EQ(seat.enterType, c.roomType);
            EXPECT_TRUE(seat.isConnect);
            EXPECT_EQ(seat.coin, 2) << "in-match coins are the configured start";
            EXPECT_EQ(balance(p.id), c.coins) << "nothing is charged when seated";
        } else {
            EXPECT_EQ(replies[0].data, c.reply);
            // A refused player must not get the seat list either, since that goes out only with a
            // seat.
            EXPECT_TRUE(p.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).empty());
        }
    }
}

// The server stays silent on these instead of sending a refusal number, so a client cannot wait
// for an answer to them.
TEST_F(Matchmaking, MalformedOrUnknownRequestsGetNoReplyAndSeatNobody) {
    Player p = online("30000001");
    // In order: no type field, an empty type, a type that is no number, a type that does not
    // exist, an id other than the sender's, and no data.
    const std::string cases[] = {"30000001",   "30000001,",  "30000001,zero",
                                 "30000001,9", "39999999,0", ""};
    for (const auto& data : cases) {
        request(p, NetMsg_Main::clientStartMatchMaking, data);
        EXPECT_TRUE(p.codes().empty()) << data;
    }
    // Checked after the whole loop, so a room left behind by one of the requests would still show.
    EXPECT_TRUE(registry().rooms.empty());
}

TEST_F(Matchmaking, PlayersOfDifferentTypesShareTheOldestRoomWithAFreeSeat) {
    // Two public rooms with free seats; the older one holds a player of another type.
    const RoomPtr older = makeRoom({Seat("11111111", true, 2)}, server::RoomPhase::roomFilling);
    // This room's player has the type asked for below, so a choice by type would land here; the
    // expected choice goes by age alone.
    const RoomPtr newer = makeRoom({Seat("22222222", true, 0)}, server::RoomPhase::roomFilling);
    Player p = online("30000002");
    request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");
    const auto replies = p.withCode(codeOf(NetMsg_Main::sendtRoomID));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].data, older->id);
    EXPECT_EQ(older->inRoomUserDatas.size(), 2u);
    EXPECT_EQ(newer->inRoomUserDatas.size(), 1u);
}

TEST_F(Matchmaking, AUserAlreadyInPlayInAPublicRoomIsAnsweredWithThatRoom) {
    Player p = online("30000003");
    request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");
    // Asks for another type, so a changed or second seat would show in enterType or in the seat
    // count.
    request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",2");
    const auto replies = p.withCode(codeOf(NetMsg_Main::sendtRoomID));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].data, replies[1].data);
    ASSERT_EQ(registry().rooms.size(), 1u);
    EXPECT_EQ(registry().rooms[0]->inRoomUserDatas.size(), 1u) << "never seated twice";
    EXPECT_EQ(registry().rooms[0]->inRoomUserDatas[0].enterType, 0) << "the first seat stays";
}

TEST_F(Matchmaking, AUserWhoseOnlySeatIsOutIsSeatedAnew) {
    auto seat = Seat("30000004");
    // A seat that is out no longer ties the user to its room, although the seat itself remains
    // there.
    seat.isDead = server::SeatStatus::out;
    const RoomPtr playing = makeRoom({seat}, server::RoomPhase::roomPlaying);
    // resize keeps the user's seat at index 0 and adds four copies of another one, which makes
    // five.
    playing->inRoomUserDatas.resize(5, Seat("40000000"));  // full: no free seat
    Player p = online("30000004");
    request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");
    const auto replies = p.withCode(codeOf(NetMsg_Main::sendtRoomID));
    ASSERT_EQ(replies.size(), 1u);
    // Both checks are needed: the reply names another room, and that room was added beside the old
    // one.
    EXPECT_NE(replies[0].data, playing->id);
    EXPECT_EQ(registry().rooms.size(), 2u);
}

TEST_F(Matchmaking, SeatListGoesToEveryOnlineSeatWithOneRowPerSeat) {
    // One human and four offline seats (bots, or humans who went away): one message.
    std::vector<server::InRoomUserData> seats;
    // Three seats with stored accounts, one without and the newcomer make five, so the request
    // below fills the room.
    for (int i = 1; i <= 3; ++i) {
        const std::string id = "5000000" + std::to_string(i);
        offline(id, 1000, 1);
        seats.push_back(Seat(id, true, 0, 1));
    }
    seats.push_back(Seat("59999999"));  // a seat whose account has gone still gets a row
    const RoomPtr room = makeRoom(seats, server::RoomPhase::roomFilling);
    Player p = online("30000005");
    request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");
    const auto lists = p.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling));
    // The newcomer is the only seat online, so one list is all that is sent to him.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].handler, 1) << "a public room";
    // Rows follow seat order with the newcomer last, parted by | and with none at the end. The
    // seat without an account has zeros where the others show 11 and 7.
    EXPECT_EQ(*lists[0].data,
              "player50000001,0,11,7,50000001|player50000002,0,11,7,50000002|"
              "player50000003,0,11,7,50000003|player59999999,0,0,0,59999999|"
              "player30000005,3,11,7,30000005");
}

TEST_F(Matchmaking, FiveClientsMeetInOneRoomAndAllGetTheListTheDealAndTheStart) {
    std::vector<Player> players;
    for (int i = 0; i < 5; ++i) {
        AccountSpec spec;
        spec.id = "6000000" + std::to_string(i);
        spec.coins = 1000;
        // The three values differ by seat and by field (player 2 has 2, 12 and 22), so a mix-up of
        // seats or fields cannot pass unseen.
        spec.backCart = i;
        spec.modelCart = 10 + i;
        spec.environment = 20 + i;
        players.push_back(online(spec));
    }
    for (auto& p : players)
        request(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");

    std::string roomId;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto replies = players[i].withCode(codeOf(NetMsg_Main::sendtRoomID));
        ASSERT_EQ(replies.size(), 1u);
        if (i == 0)
            roomId = *replies[0].data;
        EXPECT_EQ(replies[0].data, roomId) << "player " << i;
        // Each player sees the list once for himself and once for every later arrival.
        const auto lists = players[i].withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling));
        // Player 0 has 1 + 4 = 5 lists, player 4 just his own.
        ASSERT_EQ(lists.size(), 5 - i);
        EXPECT_EQ(server::SplitFields(*lists.back().data, '|').size(), 5u);
    }
    const RoomPtr room = registry().FindRoom(roomId);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->inGame, server::RoomPhase::roomFilling) << "dealt by the tick, not by 9";
    // Drops the replies of the filling phase, so that the exact list of codes below holds only
    // what the tick sends.
    for (auto& p : players)
        p.clear();

    ticks(1);  // full and every seat connected: dealt and started in this one tick
    EXPECT_EQ(room->inGame, server::RoomPhase::roomPlaying);
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The order counts: the deal has to arrive before the start.
        ASSERT_EQ(players[i].codes(), (std::vector<int>{11, 13})) << "player " << i;
        const std::string deal = *players[i].withCode(11)[0].data;
        const auto fields = server::SplitFields(deal, '|');
        // Six fields checked one by one plus the six of the fixed ending make twelve.
        ASSERT_EQ(fields.size(), 12u);
        EXPECT_EQ(fields[0], roomId);
        EXPECT_TRUE(deal.ends_with("|100|0|0|0|0|0"));
        // The separators nest: | between fields, $ between seats, ; inside a seat and a comma
        // between cards.
        const auto seats = server::SplitFields(fields[1], '$');
        ASSERT_EQ(seats.size(), 5u);
        // Seats stand in the order of joining, so index i is this player's own seat.
        const auto mine = server::SplitFields(seats[i], ';');
        ASSERT_EQ(mine.size(), 9u);
        EXPECT_EQ(mine[0], players[i].id);
        EXPECT_EQ(mine[2], "2");
        EXPECT_EQ(mine[4], "0");
        EXPECT_EQ(mine[6], std::to_string(i)) << "card back from the values record";
        EXPECT_EQ(mine[7], std::to_string(10 + i));
        EXPECT_EQ(mine[8], std::to_string(20 + i)) << "environment from the values record";
        EXPECT_EQ(fields[3], "") << "nothing face up at the deal";
        EXPECT_EQ(fields[4], "50");
        EXPECT_EQ(fields[5], "0");
        // Each copy shows its own hand and masks every other hand and the deck.
        const auto hand = server::SplitFields(mine[3]);
        ASSERT_EQ(hand.size(), 2u);
        // A copy shows just one open hand, so the hands are gathered over the five copies: 5 x 2 =
        // 10 cards.
        cards.insert(cards.end(), hand.begin(), hand.end());
        for (std::size_t other = 0; other < seats.size(); ++other) {
            if (other != i) {
                EXPECT_EQ(server::SplitFields(seats[other], ';')[3], "-1,-1");
            }
        }
        EXPECT_EQ(fields[2], "-1,-1,-1,-1,-1") << "five masked ids, no trailing separator";
        if (i == 0) {
            // The deck is masked in the messages, so its five ids are read from the room, once, to
            // bring the ten cards to fifteen.
            const auto deck = server::SplitFields(room->backCart.value_or(""));
            EXPECT_EQ(deck.size(), 5u) << "five ids, no trailing separator: " << *room->backCart;
            cards.insert(cards.end(), deck.begin(), deck.end());
        }
        const auto start = players[i].withCode(13);
        // The start carries a point in time, the server's clock plus the idle limit, not a length.
        EXPECT_EQ(start[0].data,
                  std::to_string(server.unixClock.nowSeconds() + server::kIdleTurnSeconds));
        // The entry fee of the seat's type was taken at the start, with its ledger line.
        EXPECT_EQ(balance(players[i].id), 800);
        const auto ledger = ledgerOf(players[i].id);
        ASSERT_EQ(ledger.size(), 1u);
        EXPECT_EQ(ledger[0].type, TypeOfCoinBlance::decreaseInComeGameParty);
        EXPECT_EQ(ledger[0].oldValue, 1000);
        EXPECT_EQ(ledger[0].newValue, 800);
    }
    // Sorted as numbers, since as text "10" would come before "2" and the list would not match 0
    // to 14.
    std::sort(cards.begin(), cards.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    });
    std::vector<std::string> all;
    for (int c = 0; c < 15; ++c)
        all.push_back(std::to_string(c));
    EXPECT_EQ(cards, all) << "hands and deck hold each of the fifteen cards once";
}

TEST_F(Matchmaking, ReadyWithARoomIdMarksTheFirstSeatEvenWhenItIsOut) {
    auto out = Seat("70000001", false);
    out.isDead = server::SeatStatus::out;
    // Two seats of the same user, the out one first, show that the search stops at the first id
    // that matches.
    const RoomPtr room = makeRoom({out, Seat("70000001", false)}, server::RoomPhase::roomPlaying);
    Player p = online("70000001");
    request(p, NetMsg_Main::clientReadyToPlay, p.id + "," + room->id);
    EXPECT_TRUE(room->inRoomUserDatas[0].isConnect);
    EXPECT_FALSE(room->inRoomUserDatas[1].isConnect) << "only the first seat";
    EXPECT_TRUE(p.codes().empty()) << "no reply";
    request(p, NetMsg_Main::clientReadyToPlay, p.id + ",12345678");  // no such room
    EXPECT_TRUE(p.codes().empty());
}

TEST_F(Matchmaking, ReadyWithAnEmptyRoomIdNamesEveryRoomWhereTheUserStillPlays) {
    const std::string id = "70000002";
    auto out = Seat(id, false);
    out.isDead = server::SeatStatus::out;
    // The user sits second here, so the search has to go past the first seat.
    const RoomPtr first = makeRoom({Seat("1"), Seat(id, false)}, server::RoomPhase::roomPlaying);
    const RoomPtr lost = makeRoom({out}, server::RoomPhase::roomPlaying);
    // A room that is dealt but not yet playing counts as well.
    const RoomPtr second = makeRoom({Seat(id, false)}, server::RoomPhase::roomDealt);
    Player p = online(id);
    // The comma matters: it makes a second, empty field, which asks for the rooms; without it the
    // request is dropped.
    request(p, NetMsg_Main::clientReadyToPlay, id + ",");
    const auto named = p.withCode(codeOf(NetMsg_Main::onlyRoomID));
    ASSERT_EQ(named.size(), 2u);
    // The replies follow the order in which the rooms were made, with the lost one left out.
    EXPECT_EQ(named[0].data, first->id);
    EXPECT_EQ(named[1].data, second->id);
    EXPECT_TRUE(first->inRoomUserDatas[1].isConnect);
    EXPECT_TRUE(second->inRoomUserDatas[0].isConnect);
    EXPECT_FALSE(lost->inRoomUserDatas[0].isConnect) << "a seat that is out is left alone";

    Player q = online("70000003");
    // A user whose single seat is out gets no room named.
    const RoomPtr onlyOut = makeRoom({[] {
                                         auto s = Seat("70000003", false);
                                         s.isDead = server::SeatStatus::out;
                                         return s;
                                     }()},
                                     server::RoomPhase::roomPlaying);
    request(q, NetMsg_Main::clientReadyToPlay, q.id + ",");
    EXPECT_TRUE(q.withCode(codeOf(NetMsg_Main::onlyRoomID)).empty());
    request(q, NetMsg_Main::clientReadyToPlay, q.id);  // one field: dropped
    // Holds after both requests: neither the empty room id nor the missing field may connect the
    // seat.
    EXPECT_FALSE(onlyOut->inRoomUserDatas[0].isConnect);
}

}  // namespace

namespace {

using namespace rooms_test;

// Covers the rule that a request counts only for the account behind the connection that sent it.
class RoomRequestsSender : public RoomsFixture {};

TEST_F(RoomRequestsSender, RoomRequestsNamingAnotherAccountOrFromNoAccountAreDropped) {
    Player me = online("71000001");
    // The account named below exists, so a refusal cannot be put down to an unknown id.
    offline("71000002");
    Player stranger;
    stranger.client = server.connect();
    // The stranger has a connection without an account; this frame lets the server take it in
    // before it sends.
    server.frames(1);
    const std::pair<NetMsg_Main, std::string> requests[] = {
        {NetMsg_Main::clientStartMatchMaking, "71000002,0"},
        {NetMsg_Main::clientReadyToPlay, "71000002,"},
        {NetMsg_Main::createFriendRoom, "71000002"},
    };
    for (const auto& [what, data] : requests) {
        // The first sender has an account that does not match, the second has none; both must meet
        // silence.
        request(me, what, data);
        request(stranger, what, data);
    }
    EXPECT_TRUE(me.codes().empty());
    EXPECT_TRUE(stranger.codes().empty());
    EXPECT_TRUE(registry().rooms.empty());
}

}  // namespace
