// The entry fee that every seat pays when its match starts.
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;
namespace RoomPhase = server::RoomPhase;

class EntryFee : public RoomsFixture {};

TEST_F(EntryFee, EachSeatPaysItsTypesFeeButNeverBelowZero) {
    struct Case {
        const char* id;
        int coins;
        int enterType;  // seeded fees: 0 -> 200, 2 -> 1000, 3 -> 5000
        int after;
        int paid;  // what the seat keeps as paid, and a stopped match gives back
        std::vector<std::pair<int, int>> ledger;  // old, new
    };
    const Case cases[] = {
        {"93000001", 1000, 0, 800, 200, {{1000, 800}}},
        {"93000002", 1000, 2, 0, 1000, {{1000, 0}}},  // equal to the fee
        {"93000003", 150, 0, 0, 150, {{150, 0}}},     // spent below the fee while waiting
        {"93000004", 0, 3, 0, 0, {}},                 // nothing left: nothing to book
        {"93000005", 700, 9, 700, 0, {}},             // no such room type: no fee
    };
    std::vector<server::InRoomUserData> seats;
    for (const auto& c : cases) {
        offline(c.id, c.coins);
        seats.push_back(Seat(c.id, true, c.enterType));
    }
    const RoomPtr room = makeRoom(seats, RoomPhase::roomFilling);
    ticks(1);
    ASSERT_EQ(room->inGame, RoomPhase::roomPlaying);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(balance(c.id), c.after);
        EXPECT_EQ(room->inRoomUserDatas[i].entryPaid, c.paid);
        std::vector<std::pair<int, int>> lines;
        for (const auto& line : ledgerOf(c.id)) {
            EXPECT_EQ(line.type, TypeOfCoinBlance::decreaseInComeGameParty);
            lines.emplace_back(line.oldValue, line.newValue);
        }
        EXPECT_EQ(lines, c.ledger);
    }
}

}  // namespace
