// The console's room codes end to end: the counts (3003, 3018), the live-room list
// (3017) and the closing of every match before a server reset (3021).
#include "tests/server/core/admin/admin_test_support.h"

#include "protocol/fields.h"
#include "protocol/wire.h"
#include "server/core/rooms/server_room_manager.h"
#include "tests/server/services/coin_accounts_support.h"

namespace {

using admin_test::Replies;
using admin_test::Reply;
using protocol::NetMsg_Main;
using server::InRoomUserData;
namespace RoomPhase = server::RoomPhase;
using server::RoomPtr;
namespace SeatStatus = server::SeatStatus;

// The defaults describe a human still in play who paid nothing, so a test writes just the fields
// that differ. The seats are filled by position, which makes the order of these fields matter.
struct SeatSpec {
    std::string id;
    int isDead = SeatStatus::inPlay;
    int isCpu = 0;
    int entryPaid = 0;
};

class ConsoleRooms : public admin_test::ConsoleFixture {
  protected:
    server::ServerRoomManager& registry() { return server.host->links.serverRoomManager; }
    // Puts a room straight into the registry in any phase, without going through matchmaking. The
    // returned pointer keeps the room readable after the server has removed it from its list.
    RoomPtr Room(const std::string& id, int phase, const std::vector<SeatSpec>& seats,
                 std::optional<std::string> owner = std::nullopt) {
        auto room = std::make_shared<server::RoomData>();
        room->id = id;
        room->inGame = phase;
        room->ownerID = std::move(owner);
        for (const SeatSpec& spec : seats) {
            InRoomUserData seat;
            seat.id = spec.id;
            seat.isDead = spec.isDead;
            seat.isCpu = spec.isCpu;
            seat.entryPaid = spec.entryPaid;
            room->inRoomUserDatas.push_back(seat);
        }
        registry().rooms.push_back(room);
        return room;
    }
    /// An account whose player is online on his own client.
    testing_support::TestClient& Online(const std::string& id) {
        players[id] = server.connect();
        server.frames(1);
        testing_support::TestAccount a;
        a.id = id;
        a.coin = 1000;
        // The link is made both ways: the record names the connection here, and BindUser below
        // ties the connection to the user.
        a.internalId = static_cast<int>(players[id]->serverSideId());
        testing_support::InsertAccount(db(), a);
        server.host->BindUser({players[id]->serverSideId()}, id);
        return *players[id];
    }
    /// The 3021 notices a player got.
    std::vector<std::string> Notices(const std::string& id) {
        // Reading empties the player's queue and drops messages with other codes, so a second call
        // shows just the notices that came since. The id must have gone through Online() first,
        // because the map would otherwise hand back a null client.
        std::vector<std::string> out;
        for (const auto& m : players[id]->receive())
            if (m.oprator == 3021)
                out.push_back(m.data.value_or(""));
        return out;
    }
    int Coin(const std::string& id) { return db().FindFinancialsWithId(id)->coin; }
    // Owns the clients, so the references that Online() returns stay valid as long as the entry is
    // not replaced.
    std::map<std::string, std::unique_ptr<testing_support::TestClient>> players;
};

TEST_F(ConsoleRooms, TheNameCountIsFollowedOneFrameLaterByTheRoomCount) {
    // A room that is already closing still counts, hence the 2 expected below.
    Room("11111111", RoomPhase::roomFilling, {});
    Room("22222222", RoomPhase::roomClosing, {});
    Model_UserNameAlert report;
    report.userName = "10000001";
    db().userNameAlert.insertOne(report);

    EXPECT_EQ(Ask(NetMsg_Main::getCountAlertNameWaiting, "", 0.09), Replies{});
    Replies first;
    // Steps until the first reply and stops there, because the next one is due exactly one frame
    // later and a longer run could take in both. Received() empties the queue, so the predicate
    // has to keep what it read.
    server.driver.framesUntil(
        [&] {
            first = Received();
            return !first.empty();
        },
        20);
    EXPECT_EQ(first, (Replies{{3003, 0, "1"}}));
    server.frames(1);
    EXPECT_EQ(Received(), (Replies{{3018, 0, "2"}}));
    // Asked for by its own code, the room count comes without the delay.
    EXPECT_EQ(Ask(NetMsg_Main::getCountOnlineGame, ""), (Replies{{3018, 0, "2"}}));
}

TEST_F(ConsoleRooms, TheLiveRoomListShowsEveryRoomWithItsSeats) {
    // With no rooms there is still a reply with empty text, so the console can tell an empty list
    // from a missing answer.
    EXPECT_EQ(Ask(NetMsg_Main::activeGamesOnline, ""), (Replies{{3017, 0, ""}}));
    Room("11111111", RoomPhase::roomPlaying, {{"10000001"}, {"10000002"}});
    Room("22222222", RoomPhase::partyOpen, {{"10000003"}}, "10000003");
    Room("33333333", RoomPhase::roomClosing, {});
    // Rooms are joined by '|', a room and its seats by ';' and seats by ','. A room without seats
    // keeps its ';', and nothing follows the last row.
    EXPECT_EQ(Ask(NetMsg_Main::activeGamesOnline, ""),
              (Replies{{3017, 0, "11111111;10000001,10000002|22222222;10000003|33333333;"}}));
}

TEST_F(ConsoleRooms, ALiveRoomListPastTheFrameIsCutAfterAWholeRow) {
    // All ids have eight digits, so each row is 8 + 1 + 44 = 53 characters. 200 rows with their
    // separators make 10799, far more than the 3063 JSON bytes a server frame can carry.
    for (int r = 0; r < 200; ++r) {
        std::vector<SeatSpec> seats;
        for (int s = 0; s < 5; ++s)
            seats.push_back({std::to_string(10000000 + r * 5 + s)});
        Room(std::to_string(20000000 + r), RoomPhase::roomPlaying, seats);
    }
    const Replies replies = Ask(NetMsg_Main::activeGamesOnline, "");
    ASSERT_EQ(replies.size(), 1u);
    const std::string& text = replies[0].data;
    ASSERT_FALSE(text.empty());
    const std::string full = "20000000;10000000,10000001,10000002,10000003,10000004";
    // The list keeps its beginning; rows are dropped from the end.
    EXPECT_TRUE(text.starts_with(full + "|")) << text.substr(0, 80);
    EXPECT_FALSE(text.ends_with("|"));
    // Every row is whole, and one more row would not have fitted.
    const std::vector<std::string> rows = protocol::SplitFields(text, '|');
    EXPECT_LT(rows.size(), 200u);
    for (const std::string& row : rows)
        EXPECT_EQ(row.size(), full.size()) << row;
    // The rows are equally long, so the first can stand for the next one that was left out. This
    // catches a cut that comes too early, which the row check above would let through.
    const std::string longer = text + "|" + full;
    EXPECT_FALSE(
        protocol::FitsServerFrame(protocol::MakeMessage(NetMsg_Main::activeGamesOnline, longer)));
}

// The server reads the stored switch only when it reloads: an operator who opens
// matchmaking again in the record is heard at the console's reload, without a restart.
TEST_F(ConsoleRooms, AStoredReopeningReachesMatchmakingAtTheNextReload) {
    Ask(NetMsg_Main::ReadyCloseRoomAndResetServer, "");
    // Has to be 0 already, or the 1 expected after the reload would prove nothing.
    ASSERT_EQ(server.host->canPlay, 0);
    // Changes the stored record alone; the value the server works with stays until syncData.
    ChangeInformation([](Model_ServerInformations& info) { info.canPlay = 1; });
    server.runFor(5);
    EXPECT_EQ(server.host->canPlay, 0) << "the server keeps what it read last";
    Ask(NetMsg_Main::syncData, "");
    EXPECT_EQ(server.host->canPlay, 1);
}

TEST_F(ConsoleRooms, ClosingBeforeAResetTreatsEachPhaseByWhatItsSeatsPaid) {
    for (const char* id : {"10000001", "10000002", "10000003", "10000004", "10000005", "10000006",
                           "10000007", "10000008"})
        Online(id);
    // Matchmaking is opened in the record and loaded first, so the zeros checked near the end come
    // from the closing itself.
    ChangeInformation([](Model_ServerInformations& info) { info.canPlay = 1; });
    db().syncData();
    const RoomPtr filling =
        Room("11111111", RoomPhase::roomFilling, {{"10000001"}, {"90000001", 0, 1}});
    const RoomPtr dealt = Room("22222222", RoomPhase::roomDealt, {{"10000002"}});
    // One seat for each outcome: still in play and paid gets 200 back with notice 1, out gets
    // notice 0 and no coins, left gets neither, and in play without payment gets notice 0. The
    // last seat is a CPU with a payment noted, which must not disturb the others.
    const RoomPtr playing = Room("33333333", RoomPhase::roomPlaying,
                                 {{"10000003", SeatStatus::inPlay, 0, 200},
                                  {"10000004", SeatStatus::out, 0, 200},
                                  {"10000005", SeatStatus::left, 0, 200},
                                  {"10000006", SeatStatus::inPlay, 0, 0},  // could pay nothing
                                  {"90000002", SeatStatus::inPlay, 1, 200}});
    // An open party is left as it is, and its player hears nothing.
    const RoomPtr party = Room("44444444", RoomPhase::partyOpen, {{"10000007"}}, "10000007");
    // Stands behind the party in the list, so it is closed only if the pass goes on after a room
    // it leaves alone.
    const RoomPtr secondFilling = Room("55555555", RoomPhase::roomFilling, {{"10000008"}});

    Ask(NetMsg_Main::ReadyCloseRoomAndResetServer, "");
    EXPECT_EQ(Received(), Replies{});  // nothing to the console
    // The phase is checked before the server runs on, because the tick later takes closing rooms
    // off the list.
    for (const RoomPtr& room : {filling, dealt, playing, secondFilling})
        EXPECT_EQ(room->inGame, RoomPhase::roomClosing) << room->id;
    EXPECT_EQ(party->inGame, RoomPhase::partyOpen);

    const struct {
        const char* id;
        std::vector<std::string> notices;
        int coin;
    } seats[] = {
        {"10000001", {"2"}, 1000}, {"10000002", {"2"}, 1000}, {"10000003", {"1"}, 1200},
        {"10000004", {"0"}, 1000}, {"10000005", {}, 1000},    {"10000006", {"0"}, 1000},
        {"10000007", {}, 1000},    {"10000008", {"2"}, 1000},
    };
    // The notice tells the player what happened: 2 where the match had not begun, 1 with the entry
    // returned, 0 without. Coins are compared with the 1000 from Online(), so 1200 is the refund
    // of the 200 paid.
    for (const auto& s : seats) {
        EXPECT_EQ(Notices(s.id), s.notices) << s.id;
        EXPECT_EQ(Coin(s.id), s.coin) << s.id;
    }
    // The refund leaves exactly one ledger line with a kind of its own, and its old and new values
    // match the change of the balance.
    const auto refund = coin_test::LedgerOf(db(), "10000003");
    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(refund[0].type, TypeOfCoinBlance::increseCoinBySupportCenterAfterServerNeedReset);
    EXPECT_EQ(refund[0].oldValue, 1000);
    EXPECT_EQ(refund[0].newValue, 1200);
    // The switch is turned off in the stored record and in the running server; with one of them
    // alone, a reload or the next request could go the other way.
    EXPECT_EQ(db().ReturnServerInformations()->canPlay, 0);
    EXPECT_EQ(server.host->canPlay, 0);

    // A second request finds the rooms closing and gives nothing back twice.
    Ask(NetMsg_Main::ReadyCloseRoomAndResetServer, "");
    EXPECT_EQ(Coin("10000003"), 1200);
    EXPECT_EQ(Notices("10000003"), std::vector<std::string>{});

    // The tick removes the closed rooms; matchmaking is refused from now on.
    server.runFor(2);
    // Four of the five rooms were closing and are gone. The size is asserted before the first
    // element is read.
    ASSERT_EQ(registry().rooms.size(), 1u);
    EXPECT_EQ(registry().rooms[0], party);
    // This player's own room was closed above, so he is a natural case of someone trying again.
    // The answers are compared as a list, so there must be exactly one and it must be the refusal.
    players["10000008"]->send(protocol::code(NetMsg_Main::clientStartMatchMaking), "10000008,0");
    server.frames(1);
    std::vector<std::string> answers;
    for (const auto& m : players["10000008"]->receive())
        if (m.oprator == 10)
            answers.push_back(m.data.value_or(""));
    EXPECT_EQ(answers, std::vector<std::string>{"-3"});
}

}  // namespace
