// What the room tick costs the store: a deal reads each seat's records once, and a
// tick that deals and starts several rooms commits once.
#include "tests/server/core/rooms_test_support.h"
#include "tests/support/counting_store.h"

namespace {

using namespace rooms_test;
namespace RoomPhase = server::RoomPhase;

using testing_support::CountedSqliteFirst;

// Builds rooms of real stored accounts on a store that counts its reads and commits.
// CountedSqliteFirst has to stay the first base: bases are built in the order they are listed, so
// its store exists by the time it is moved into RoomsFixture. After that move the tests reach the
// counters through counting.
class RoomTickStore : protected CountedSqliteFirst, public RoomsFixture {
  protected:
    RoomTickStore()
        : CountedSqliteFirst("room-tick-store"),
          RoomsFixture(RoomsServerData(), std::move(store)) {}

    std::vector<server::InRoomUserData> fiveOnline(const std::string& prefix, bool connected) {
        std::vector<server::InRoomUserData> seats;
        for (int i = 0; i < 5; ++i) {
            players.push_back(online(prefix + std::to_string(i)));
            seats.push_back(Seat(players.back().id, connected));
        }
        return seats;
    }

    // Kept in the fixture so the clients outlive fiveOnline. A second call appends, so a test with
    // two rooms checks ten players.
    std::vector<Player> players;
};

TEST_F(RoomTickStore, ADealReadsEachSeatsRecordsOnceForAllTheCopies) {
    // The seats are not connected, so the full room stops at roomDealt instead of starting in the
    // same tick.
    const RoomPtr room = makeRoom(fiveOnline("8100000", false), RoomPhase::roomFilling);
    // Reset after the room is made, so storing and binding the accounts is not counted.
    counting->resetReads();
    ticks(1);
    ASSERT_EQ(room->inGame, RoomPhase::roomDealt);
    for (auto& p : players)
        EXPECT_EQ(p.codes(), (std::vector<int>{11}));
    EXPECT_EQ(counting->reads(), 5) << "one profile read per seat, not one per seat and copy";
}

TEST_F(RoomTickStore, ATickThatStartsSeveralRoomsCommitsOnce) {
    const RoomPtr first = makeRoom(fiveOnline("8200000", true), RoomPhase::roomDealt);
    const RoomPtr second = makeRoom(fiveOnline("8300000", true), RoomPhase::roomDealt);
    // From here one tick starts two rooms and takes ten fees, all within a single commit.
    counting->resetCommits();
    ticks(1);
    ASSERT_EQ(first->inGame, RoomPhase::roomPlaying);
    ASSERT_EQ(second->inGame, RoomPhase::roomPlaying);
    for (auto& p : players)
        EXPECT_EQ(balance(p.id), 800) << "every seat paid its fee";
    EXPECT_EQ(counting->commits(), 1);
}

}  // namespace
