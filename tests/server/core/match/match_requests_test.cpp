// The match codes through the dispatcher, on bound connections: each acts for the
// connection's own account only; the wheel prize needs a free spin of this connection
// and a slot of the wheel; the sticker list answers the asking connection.
#include "protocol/fields.h"
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;

// Players and seats run in parallel: `players[i]` owns seat i of `room`. The sticker and wheel
// tests never call `seatFive`, so there both members stay empty.
class MatchRequests : public RoomsFixture {
  protected:
    std::vector<Player> players;
    RoomPtr room;

    void seatFive() {
        std::vector<server::InRoomUserData> seats;
        for (int i = 0; i < 5; ++i) {
            players.push_back(online("3000000" + std::to_string(i)));
            seats.push_back(Seat(players.back().id));
        }
        room = makeRoom(seats, server::RoomPhase::roomFilling);
        // The room is announced while still filling and only then set to playing. What this sends
        // lands with the players, so their records are cleared last and every later count starts
        // from zero.
        registry().alertToClientsRoomReadyWithRoomData(room);
        room->inGame = server::RoomPhase::roomPlaying;
        for (auto& p : players)
            p.clear();
    }
};

TEST_F(MatchRequests, AGameRequestActsOnlyForTheConnectionsOwnAccount) {
    seatFive();
    // Player 1 names the turn player: the dispatcher drops it.
    request(players[1], NetMsg_Main::coin1, room->id + "," + players[0].id);
    // Seat 2 takes no part in either request, so a state sent to the table would show here.
    EXPECT_TRUE(players[2].withCode(codeOf(NetMsg_Main::coin1)).empty());
    request(players[0], NetMsg_Main::coin1, room->id + "," + players[0].id);
    const auto seen = players[2].withCode(codeOf(NetMsg_Main::coin1));
    ASSERT_EQ(seen.size(), 1u);
    // Field 1 of the state holds the seats, parted by '$'; within a seat, parted by ';', field 3
    // is the hand. In "1;a;2;0,3;0" that is "0,3".
    const auto seats = protocol::SplitFields(protocol::SplitFields(*seen[0].data, '|')[1], '$');
    EXPECT_EQ(protocol::SplitFields(seats[0], ';')[3], "-1,-1") << "another seat's hand";
    EXPECT_EQ(protocol::SplitFields(seats[2], ';')[3], *room->inRoomUserDatas[2].cardInHand);
    EXPECT_EQ(room->inRoomUserDatas[0].coin, 3);
}

TEST_F(MatchRequests, AnExchangeIsShownToAndChosenByTheClaimersConnectionOnly) {
    seatFive();
    // Hand and deck are set before the claim because the offer is taken from the deck's first two
    // cards, here 2 and 5.
    room->inRoomUserDatas[0].cardInHand = "0,3";
    room->backCart = "2,5,8,11,14";
    request(players[0], NetMsg_Main::s1, room->id + "," + players[0].id);
    ticks(21);  // the claim goes unchallenged
    const auto deckIn = [&](Player& p) {
        const auto offers = p.withCode(codeOf(NetMsg_Main::s3));
        // Without an offer `back()` would read an empty list; "(none)" turns that case into a
        // plain mismatch.
        return offers.empty() ? std::string("(none)")
                              : protocol::SplitFields(*offers.back().data, '|').at(2);
    };
    EXPECT_EQ(deckIn(players[0]), "2,5,-1,-1,-1");
    EXPECT_EQ(deckIn(players[2]), "-1,-1,-1,-1,-1");
    // Another connection's choice, even one naming the claimer's cards, is dropped.
    request(players[1], NetMsg_Main::s3, room->id + ";2,5");
    EXPECT_EQ(room->inRoomUserDatas[0].cardInHand, "0,3");
    // The data is the same as in the dropped request and only the sender differs, so the sender
    // alone decides.
    request(players[0], NetMsg_Main::s3, room->id + ";2,5");
    EXPECT_EQ(room->inRoomUserDatas[0].cardInHand, "2,5");
    EXPECT_EQ(players[2].withCode(codeOf(NetMsg_Main::s3End)).size(), 1u);
}

// The rows are empty data, a room without an account, another room's id, extra fields, and an
// empty room id. The sender names his own account wherever one is given, so a foreign account
// cannot be the reason for the drop.
TEST_F(MatchRequests, MalformedGameDataIsDroppedWithoutAReply) {
    seatFive();
    const std::string own = players[0].id;
    for (const std::string& data :
         {std::string(""), room->id, "99999999," + own, room->id + "," + own + ",x,y", "," + own}) {
        request(players[0], NetMsg_Main::c8_1, data);
        request(players[0], NetMsg_Main::c4, data);
    }
    // Every seat is checked, since a wrongly accepted request could reach the table without
    // answering its sender.
    for (auto& p : players)
        EXPECT_TRUE(p.codes().empty()) << p.id;
    EXPECT_EQ(room->status, 100);
}

// `isDead` is a status with several values, not a flag: a seat that walked away is `left`, which
// differs from `out`.
TEST_F(MatchRequests, LeavingAMatchIsForTheOwnSeatOnly) {
    seatFive();
    request(players[1], NetMsg_Main::RemoveMeFromRoom, room->id + "," + players[2].id);
    EXPECT_EQ(room->inRoomUserDatas[2].isDead, server::SeatStatus::inPlay);
    request(players[2], NetMsg_Main::RemoveMeFromRoom, room->id + "," + players[2].id);
    EXPECT_EQ(room->inRoomUserDatas[2].isDead, server::SeatStatus::left);
}

TEST_F(MatchRequests, TheStickerListAnswersTheAskingAccount) {
    Player p = online("30000010");
    auto values = db().FindValueWithId(p.id);
    values->boughtSticker = {4, 9, 2};
    db().values.saveById(*values);
    request(p, NetMsg_Main::updateStickerList, p.id);
    const auto reply = p.withCode(codeOf(NetMsg_Main::updateStickerList));
    ASSERT_EQ(reply.size(), 1u);
    // The stored order is kept: 4, 9, 2 is not sorted.
    EXPECT_EQ(reply[0].data, "4,9,2");
    request(p, NetMsg_Main::updateStickerList, "30000011");
    // The first reply is still recorded, so a count of one means the second request added nothing.
    EXPECT_EQ(p.withCode(codeOf(NetMsg_Main::updateStickerList)).size(), 1u) << "not for another";
}

// A spin is taken with `UpdateWheelDate` and spent by a paid `IHaveGift`. The balance runs 1000
// (no spin), 1000 (refused slot), 1100 (paid), then stays at 1100.
TEST_F(MatchRequests, AWheelPrizeNeedsAFreeSpinAndAWinnableSlotAndIsPaidOnce) {
    Player p = online("30000020");
    // The data is "accountId,value,type". The server runs on for a moment before the balance is
    // read.
    const auto prize = [&](const std::string& valueAndType) {
        request(p, NetMsg_Main::IHaveGift, p.id + "," + valueAndType);
        server.runFor(0.3);
    };
    prize("100,1");
    EXPECT_EQ(balance(p.id), 1000) << "no spin was taken";
    request(p, NetMsg_Main::UpdateWheelDate, p.id);  // the wheel was free ("0")
    prize("5000,1");
    EXPECT_EQ(balance(p.id), 1000) << "a slot that is never won";
    // The refused 5000 did not use up the spin, so the same spin still pays this prize.
    prize("100,1");
    EXPECT_EQ(balance(p.id), 1100);
    const auto lines = ledgerOf(p.id);
    // Only the paid prize leaves a ledger line; the two refused ones before it leave none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinWheelFree);
    EXPECT_EQ(p.withCode(codeOf(NetMsg_Main::sendUserDetailsAcc)).size(), 1u);
    prize("100,1");
    EXPECT_EQ(balance(p.id), 1100) << "one prize per spin";
    request(p, NetMsg_Main::UpdateWheelDate, p.id);  // not free: six hours to go
    prize("100,1");
    EXPECT_EQ(balance(p.id), 1100);
}

}  // namespace
