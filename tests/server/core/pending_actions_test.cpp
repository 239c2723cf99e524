// Pending actions: their ageing in the tick, their expiry and the time-out table.
#include <functional>
#include <map>

#include "server/core/rooms/pending_actions.h"
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;
using server::ActionData;
namespace RoomPhase = server::RoomPhase;

/// Every time-out handler records the name it was called for and then runs `then`.
struct RecordingTimeouts : server::ActionTimeouts {
    // One entry per call, in the order of the calls, such as GameFunction_c3:c3@ followed by the
    // room id. It thus shows which handler ran, for which action and in which room.
    std::vector<std::string> fired;
    // Lets a test change the action list from inside a running handler. It may stay empty, and
    // note checks for that because calling an empty std::function throws.
    std::function<void(const ActionData&)> then;
    void note(const char* handler, const ActionData& a) {
        fired.push_back(std::string(handler) + ":" + a.action + "@" + a.roomID);
        if (then)
            then(a);
    }
// The name is used twice, as the method and as the recorded text, so the two cannot drift apart.
// With override, a name that the interface lacks does not compile.
#define CG_RECORD(name)                       \
    void name(const ActionData& a) override { \
        note(#name, a);                       \
    }
    CG_RECORD(GameFunction_c3)
    CG_RECORD(GameFunction_c9)
    CG_RECORD(GameFunction_c8Forced)
    CG_RECORD(GameFunction_b3)
    CG_RECORD(GameFunction_b6Force)
    CG_RECORD(GameFunction_b7Force)
    CG_RECORD(GameFunction_a2_okForce)
    CG_RECORD(GameFunction_a2_acceptForce)
    CG_RECORD(GameFunction_a5f_acceptForce)
    CG_RECORD(GameFunction_a6_2F)
    CG_RECORD(GameFunction_a9Force)
    CG_RECORD(GameFunction_a11F)
    CG_RECORD(GameFunction_fc)
    CG_RECORD(GameFunction_strako2Force)
    CG_RECORD(GameFunction_s3)
    CG_RECORD(GameFunction_s3_F)
    CG_RECORD(GameFunction_s6)
    CG_RECORD(GameFunction_s7F)
    CG_RECORD(GameFunction_f1F)
    CG_RECORD(GameFunction_f4F)
    CG_RECORD(GameFunction_f7F)
    CG_RECORD(GameFunction_f8F)
    CG_RECORD(GameFunction_f12F)
    CG_RECORD(GameFunction_f13F)
#undef CG_RECORD
};

// An entry still waits when its age reaches 3 and fires on the next tick. The tests count their
// ticks from this value.
constexpr int kLimit = 3;  // aliveTimeAction_B of these tests

protocol::ServerData ShortActions() {
    protocol::ServerData data = RoomsServerData();
    data.aliveTimeAction_B = kLimit;
    return data;
}

class PendingActions : public RoomsFixture {
  protected:
    // The recorder is a member of this class and the registry uses that very object, so what the
    // handlers record can be read from it directly. The seats "1" and "2" match the player ids
    // given to the actions below.
    PendingActions() : RoomsFixture(ShortActions()) {
        registry().actionTimeouts.use(timeouts);
        roomA = makeRoom({Seat("1")}, RoomPhase::roomPlaying);
        roomB = makeRoom({Seat("2")}, RoomPhase::roomPlaying);
        roomA->aliveTurn = roomB->aliveTurn = -1000;
    }
    // Members of this class are destroyed before the base fixture, so the registry has to let go
    // of the recorder first.
    void TearDown() override { registry().actionTimeouts.useNothing(); }
    // Looks up by serial because positions shift when entries are removed. Ages count up from 0,
    // so -1 can only mean that the entry is gone.
    float ageOf(std::uint64_t serial) {
        for (const auto& a : registry().actions)
            if (a.serial == serial)
                return a.aliveTimeAction;
        return -1;
    }
    RecordingTimeouts timeouts;
    RoomPtr roomA;
    RoomPtr roomB;
};

// Needs no server: the table is asked directly and the handler it returns is called on a recorder.
TEST(TimeoutTable, EveryActionNameRunsItsOwnHandlerAndTheMarkersRunNothing) {
    // The handler names follow no single pattern, with endings such as Forced, Force and F, so
    // each pair is written out and nothing is derived from the action name.
    const std::map<std::string, std::string> table = {
        {"c3", "GameFunction_c3"},
        {"c9", "GameFunction_c9"},
        {"c8", "GameFunction_c8Forced"},
        {"b3", "GameFunction_b3"},
        {"b6", "GameFunction_b6Force"},
        {"b7", "GameFunction_b7Force"},
        {"a2", "GameFunction_a2_okForce"},
        {"a2F_D", "GameFunction_a2_acceptForce"},
        {"a5f", "GameFunction_a5f_acceptForce"},
        {"a6.2F", "GameFunction_a6_2F"},
        {"a9", "GameFunction_a9Force"},
        {"a11", "GameFunction_a11F"},
        {"Fc", "GameFunction_fc"},
        {"strako", "GameFunction_strako2Force"},
        {"s3", "GameFunction_s3"},
        {"s3F", "GameFunction_s3_F"},
        {"s6", "GameFunction_s6"},
        {"s7", "GameFunction_s7F"},
        {"f1", "GameFunction_f1F"},
        {"f4F", "GameFunction_f4F"},
        {"f7F", "GameFunction_f7F"},
        {"f8F", "GameFunction_f8F"},
        {"f12F", "GameFunction_f12F"},
        {"f13F", "GameFunction_f13F"},
    };
    RecordingTimeouts timeouts;
    for (const auto& [name, handler] : table) {
        const auto run = server::TimeoutHandlerOf(name);
        // Stops the test here, since calling through a null member pointer is undefined behaviour.
        ASSERT_NE(run, nullptr) << name;
        ActionData a;
        a.action = name;
        (timeouts.*run)(a);
        // The action has no room id, so the recorded entry ends with the at sign.
        EXPECT_EQ(timeouts.fired.back(), handler + ":" + name + "@") << name;
    }
    // Besides the markers this tries near misses of c3: a capital letter, a trailing space and the
    // empty name. The lookup has to be exact.
    for (const char* marker : {"a6.2F_A", "a6.2F_C", "s6c", "s6r", "c", "C3", "c3 ", ""})
        EXPECT_EQ(server::TimeoutHandlerOf(marker), nullptr) << marker;
}

TEST_F(PendingActions, OneOpenedByARequestFiresAtTickBPlusOne) {
    registry().AddAction(roomA->id, "c3", "1", 0);  // between two ticks, as a request does
    // The ages after these ticks are 1, 2 and 3; the limit is reached but not yet passed.
    ticks(kLimit);
    EXPECT_TRUE(timeouts.fired.empty());
    EXPECT_TRUE(registry().ActionFinder(roomA->id, "c3"));
    ticks(1);
    EXPECT_EQ(timeouts.fired, (std::vector<std::string>{"GameFunction_c3:c3@" + roomA->id}));
    EXPECT_FALSE(registry().ActionFinder(roomA->id, "c3")) << "gone once fired";
}

TEST_F(PendingActions, OneOpenedInsideATickIsAgedAtOnceAndFiresAtTickB) {
    std::uint64_t opened = 0;
    // The name check matters: without it the second time-out would open yet another entry and the
    // chain would not end.
    timeouts.then = [&](const ActionData& a) {
        if (a.action == "c3")
            opened = registry().AddAction(a.roomID, "a2F_D", "1", 0);
    };
    registry().AddAction(roomA->id, "c3", "1", 0);
    // The fourth tick fires c3, whose handler appends the new entry while the list is being
    // walked. The walk must therefore allow the list to grow under it.
    ticks(kLimit + 1);
    ASSERT_NE(opened, 0u);
    EXPECT_EQ(ageOf(opened), 1) << "reached and aged in the walk that opened it";
    // Takes the new entry from age 1 to 3. It fires one tick later, the third after the one that
    // opened it, whereas an entry opened by a request needs four.
    ticks(kLimit - 1);
    EXPECT_EQ(timeouts.fired.size(), 1u);
    ticks(1);
    ASSERT_EQ(timeouts.fired.size(), 2u) << "fired at the B-th tick after it was opened";
    EXPECT_EQ(timeouts.fired.back(), "GameFunction_a2_acceptForce:a2F_D@" + roomA->id);
}

TEST_F(PendingActions, AHandlerRemovingEntriesOfOtherRoomsSkipsNoEntryOfTheWalk) {
    // A young entry of room B sits before room A's expiring one (its age is set by
    // hand), and A's handler ends B's turn, removing it. The entry behind A's must
    // still be aged in that tick, and only once.
    const auto before = registry().AddAction(roomB->id, "f1", "2", 0);
    const auto expiring = registry().AddAction(roomA->id, "c3", "1", 0);
    const auto behind = registry().AddAction(roomA->id, "s3", "1", 0);
    // Only this entry is put at the limit, so the next tick fires it while its neighbours are
    // still at age 0.
    for (auto& a : registry().actions)
        if (a.serial == expiring)
            a.aliveTimeAction = kLimit;
    timeouts.then = [&](const ActionData& a) {
        if (a.action == "c3")
            registry().DestroyActionsRoom(*roomB);
    };
    // The list is room B's entry, the expiring one and the one behind. The handler removes the
    // first and the fired one goes too, so the last moves from position 2 to 0. A walk that simply
    // kept its index would miss it.
    ticks(1);
    EXPECT_EQ(timeouts.fired, (std::vector<std::string>{"GameFunction_c3:c3@" + roomA->id}));
    EXPECT_EQ(ageOf(before), -1);
    // An age of 0 would mean that it was skipped and 2 that it was aged twice.
    EXPECT_EQ(ageOf(behind), 1);
    ticks(2);
    EXPECT_EQ(ageOf(behind), 3);
}

TEST_F(PendingActions, TwoEntriesOfOneRoomFireInOrderUnlessTheFirstEndsTheTurn) {
    registry().AddAction(roomA->id, "a6.2F", "1", 0);
    registry().AddAction(roomA->id, "a9", "2", 0);
    registry().AddAction(roomB->id, "b3", "2", 0);
    registry().AddAction(roomB->id, "b6", "2", 1);
    // Clearing room A's actions takes away its second entry, which is due in the same tick, and
    // also the entry whose handler is running. The walk has to cope with both.
    timeouts.then = [&](const ActionData& a) {
        if (a.action == "a6.2F")
            registry().DestroyActionsRoom(*registry().FindRoom(a.roomID));  // a new turn
    };
    ticks(kLimit + 1);
    // The a9 entry of room A is missing because the turn it belonged to has ended. Room B's two
    // entries are untouched and fire in the order in which they were added.
    EXPECT_EQ(timeouts.fired, (std::vector<std::string>{"GameFunction_a6_2F:a6.2F@" + roomA->id,
                                                        "GameFunction_b3:b3@" + roomB->id,
                                                        "GameFunction_b6Force:b6@" + roomB->id}));
    EXPECT_TRUE(registry().actions.empty());
}

// Two entries that have nothing to run: one names a room that does not exist, the other is a
// marker without a handler in a real room. Both must still leave the list at the limit, or they
// would pile up.
TEST_F(PendingActions, AnEntryWhoseRoomHasGoneIsRemovedWithoutRunning) {
    registry().AddAction("99999999", "c3", "1", 0);
    registry().AddAction(roomA->id, "s6c", "1", 1);
    ticks(kLimit + 1);
    EXPECT_TRUE(timeouts.fired.empty());
    EXPECT_TRUE(registry().actions.empty()) << "markers only expire";
}

TEST_F(PendingActions, ListOperations) {
    registry().AddAction(roomA->id, "c3", "1", 0);
    registry().AddAction(roomA->id, "c3", "1", 0);
    registry().AddAction(roomB->id, "c3", "2", 0);
    // Two equal entries are allowed to stand in the list, and removing by name takes the first
    // match.
    registry().DestroyAction(roomA->id, "c3");
    EXPECT_TRUE(registry().ActionFinder(roomA->id, "c3")) << "only the first goes";
    registry().DestroyAction(roomA->id, "nothing");
    // Left are the second entry of room A and the one of room B; an unknown name removes nothing.
    EXPECT_EQ(registry().actions.size(), 2u);
    registry().DestroyActionsRoom(*roomA);
    EXPECT_FALSE(registry().ActionFinder(roomA->id, "c3"));
    EXPECT_TRUE(registry().ActionFinder(roomB->id, "c3"));
    // The argument is a position in the list, which holds a single entry at this point.
    registry().ActionsRemoved(7);  // outside the list: nothing
    EXPECT_EQ(registry().actions.size(), 1u);
}

}  // namespace
