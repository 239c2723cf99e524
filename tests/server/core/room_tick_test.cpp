// The once-a-second room tick: its schedule, its twelve rules and their order.
#include "engine/component.h"
#include "engine/scene.h"
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;
namespace RoomPhase = server::RoomPhase;

/// Records what the tick asks of the rules of a match.
struct RecordingMatchRules : server::MatchRules {
    // Each entry is a word for the call and the room's id, in call order, so one comparison checks
    // both what was asked and for which room.
    std::vector<std::string> calls;
    // While true, the match end below also closes the room.
    bool findsWinner = true;
    void GameFunction_ForceChangeTurn(const RoomPtr& room) override {
        calls.push_back("idle " + room->id);
    }
    // Moving the room to roomClosing lets the same tick destroy it, which the long-match test
    // relies on.
    bool CheckWinAndLoseGame(const RoomPtr& room) override {
        calls.push_back("end " + room->id);
        if (findsWinner)
            room->inGame = RoomPhase::roomClosing;
        return findsWinner;
    }
    void startSaveGameInDatabse(const server::RoomData& room) override {
        calls.push_back("record " + room.id);
    }
    void gamePartyDistroyDatabse(const server::RoomData& room) override {
        calls.push_back("cancel " + room.id);
    }
};

/// Records what the tick asks of the bots; a turn routine, on the bots' own
/// component, that waits a second.
struct RecordingBots : engine::Component, server::BotSeating {
    std::vector<std::string> calls;
    void AddCpuUserInThisRoom(const RoomPtr& room) override { calls.push_back("seat " + room->id); }
    // Does not set aiTurnTask itself: the flag a test sees after a tick was set by the tick. The
    // routine only clears it later.
    void StartAiTurn(const RoomPtr& room, const std::string& userID) override {
        calls.push_back("turn " + userID);
        startRoutine(decide(room));
    }
    // Takes the pointer by value, so the suspended routine holds its own copy. A reference
    // parameter could dangle once the caller has returned.
    static engine::Routine decide(RoomPtr room) {
        // Longer than one tick and shorter than two: the next tick still finds the turn running,
        // the one after finds it finished.
        co_await engine::WaitSeconds{1.5};
        room->aiTurnTask = false;
    }
    void StartAiExchange(const RoomPtr&, const std::string& userID,
                         const std::vector<std::string>&) override {
        calls.push_back("exchange " + userID);
    }
    void HoldCpuUser(const std::string& userID, const std::string&) override {
        calls.push_back("hold " + userID);
    }
    void UnHoldCpuUser(const std::string& userID, const std::string&) override {
        calls.push_back("free " + userID);
    }
};

// Keeps the users in the order they were checked, so a test can compare the whole list.
struct RecordingReferrals : server::ReferralPrizes {
    std::vector<std::string> users;
    void CheckUserForPrizeReferral(const std::string& userID) override { users.push_back(userID); }
};

class RoomTick : public RoomsFixture {
  protected:
    RecordingMatchRules match;
    // The component is added to the server's active scene, because startRoutine needs a running
    // component. The server belongs to the base class, so it is already built when this
    // initializer runs.
    RecordingBots& bots = server.engine->activeScene().add<RecordingBots>();
    RecordingReferrals referrals;
    // Linking is left to each test. Those that skip it run the tick with no match rules, bots or
    // referral prizes attached.
    void linkAll() {
        registry().matchRules.use(match);
        registry().bots.use(bots);
        registry().referralPrizes.use(referrals);
    }
    // The recorders are members of this class and are destroyed before the server in the base
    // class. Unlinking here keeps the registry from holding on to them while the server shuts
    // down.
    void TearDown() override {
        registry().matchRules.useNothing();
        registry().bots.useNothing();
        registry().referralPrizes.useNothing();
    }
    // Seat ids are the prefix followed by 0 to 4, so "8300000" gives "83000000" to "83000004". No
    // account is stored for them; a test that checks a balance adds the account itself.
    std::vector<server::InRoomUserData> fiveSeats(const std::string& prefix,
                                                  bool connected = true) {
        std::vector<server::InRoomUserData> seats;
        for (int i = 0; i < 5; ++i)
            seats.push_back(Seat(prefix + std::to_string(i), connected));
        return seats;
    }
};

TEST_F(RoomTick, RunsOncePerSecondAndCatchesUpOneTickPerFrameAfterALongFrame) {
    const RoomPtr room = makeRoom({Seat("1")}, RoomPhase::roomFilling);
    ticks(3);
    EXPECT_EQ(room->aliveTime, 3);
    server.frames(5);  // half a second: no tick
    EXPECT_EQ(room->aliveTime, 3);

    ticks(1);
    // The time of the next tick, T+1 if the last one was due at T. It is the base for the count at
    // the end.
    const double scheduled = registry().nextTime;
    // The clock stands about 0.1 s after T, so this frame ends near T+4.6 and the ticks of T+1,
    // T+2, T+3 and T+4 are all due. Only the first of them runs in the long frame.
    server.frameClock.setStep(4.5);  // one frame lasts 4.5 s: four ticks are missed
    server.frames(1);
    EXPECT_EQ(room->aliveTime, 5) << "one tick in the long frame";
    // Five frames now add just 0.05 s, so T+5 is not reached. The three ticks still owed give 6, 7
    // and 8, and then the value stays.
    server.frameClock.setStep(0.01);
    std::vector<float> perFrame;
    for (int i = 0; i < 5; ++i) {
        server.frames(1);
        perFrame.push_back(room->aliveTime);
    }
    EXPECT_EQ(perFrame, (std::vector<float>{6, 7, 8, 8, 8})) << "one missed tick per frame";
    // Four ticks have run since the value was taken, and each moved nextTime by exactly one second
    // from its own due time, not from the late frame's clock.
    EXPECT_EQ(registry().nextTime, scheduled + 4) << "the schedule keeps its own steps";
}

TEST_F(RoomTick, AFullRoomWithoutEveryoneReadyIsDealtThenStartsWhenTheLastReports) {
    linkAll();
    std::vector<Player> players;
    std::vector<server::InRoomUserData> seats;
    for (int i = 0; i < 5; ++i) {
        players.push_back(online("8000000" + std::to_string(i)));
        // Seats 0 to 3 are ready and seat 4 is not, which is what holds the room at roomDealt.
        seats.push_back(Seat(players.back().id, i != 4));
    }
    const RoomPtr room = makeRoom(seats, RoomPhase::roomFilling);
    ticks(1);
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt);
    EXPECT_EQ(room->aliveTime, 0) << "life counts from the deal";
    EXPECT_EQ(match.calls, (std::vector<std::string>{"record " + room->id}));
    for (auto& p : players)
        EXPECT_EQ(p.codes(), (std::vector<int>{11})) << "the deal goes to every online seat";
    EXPECT_FALSE(room->faceCart.has_value() && !room->faceCart->empty());

    // The phase must not move on by itself while one seat is still missing.
    ticks(2);
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt);
    // The data is the user's id and the room's id. request() picks a frame without a tick, so the
    // start is seen in the tick below.
    request(players[4], NetMsg_Main::clientReadyToPlay, players[4].id + "," + room->id);
    ticks(1);
    EXPECT_EQ(room->inGame, RoomPhase::roomPlaying);
    EXPECT_EQ(room->aliveTurn, 0);
    for (auto& p : players) {
        // codes() keeps everything received so far: the deal's 11 followed by one 13 for the
        // start.
        EXPECT_EQ(p.codes(), (std::vector<int>{11, 13}));
        // The start takes a fee of 200 from the 1000 each account began with; the deal alone takes
        // nothing.
        EXPECT_EQ(balance(p.id), 800);
    }
}

TEST_F(RoomTick, AStalledDealtRoomIsCancelledAtTick36AndOnlyTheAbsentPay) {
    linkAll();
    Player ready = online("81000001");
    Player absent = online("81000002");
    // Needs a stored account though nobody is connected, because the cancel charges it.
    offline("81000003");
    auto seats = fiveSeats("8200000");
    seats[0] = Seat(ready.id, true);
    seats[1] = Seat(absent.id, false);
    seats[2] = Seat("81000003", false);  // absent and offline: pays, hears nothing
    const RoomPtr room = makeRoom(seats, RoomPhase::roomFilling);
    const std::string roomId = room->id;
    ticks(1);
    ASSERT_EQ(room->inGame, RoomPhase::roomDealt);
    // Drops the messages of the deal, so what is counted below came after it.
    ready.clear();
    absent.clear();

    // The deal set aliveTime to 0, so 35 ticks bring it to 35. The rule asks for more than 35, and
    // the next tick satisfies it.
    ticks(35);
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt) << "35 is not more than 35";
    EXPECT_NE(registry().FindRoom(roomId), nullptr);
    ticks(1);
    EXPECT_EQ(registry().FindRoom(roomId), nullptr) << "cancelled and destroyed at tick 36";
    // The registry has let go of the room, but the test's own pointer keeps the object readable.
    EXPECT_EQ(room->inGame, RoomPhase::roomClosing);
    EXPECT_EQ(match.calls.back(), "cancel " + roomId);

    const auto toReady = ready.withCode(codeOf(NetMsg_Main::GameNotStart));
    ASSERT_EQ(toReady.size(), 1u);
    // The first field tells the player whether he was the absent one: 0 for the ready seat, 1 for
    // the absent seat.
    EXPECT_EQ(toReady[0].data, "0," + roomId);
    const auto toAbsent = absent.withCode(codeOf(NetMsg_Main::GameNotStart));
    ASSERT_EQ(toAbsent.size(), 1u);
    EXPECT_EQ(toAbsent[0].data, "1," + roomId);
    EXPECT_EQ(balance(ready.id), 1000);
    EXPECT_EQ(balance(absent.id), 800);
    EXPECT_EQ(balance("81000003"), 800);
    // The three seats without a stored account of their own are included as well.
    EXPECT_EQ(referrals.users.size(), 5u) << "every human seat of a destroyed room";
}

TEST_F(RoomTick, AFailingNoticeInTheCancelNeverChargesTheAbsentTwice) {
    linkAll();
    Player absent = online("83000001");
    offline("83000002");
    // The second absent seat's account cannot be read: its notice fails mid-cancel.
    db().documentStore().replaceOne(store::Collection::UserAccount,
                                    store::Filter().eq("_id", "83000002"),
                                    store::Document{{"_id", "83000002"}, {"internalId", "x"}});
    auto seats = fiveSeats("8400000");
    seats[0] = Seat(absent.id, false);
    seats[1] = Seat("83000002", false);
    const RoomPtr room = makeRoom(seats, RoomPhase::roomFilling);
    ticks(1);
    ASSERT_EQ(room->inGame, RoomPhase::roomDealt);
    // The 36th tick after the deal cancels the room. The five more would each take another fee if
    // the cancel were run again.
    ticks(36 + 5);
    // The phase has to leave roomDealt even though a notice failed. A room still dealt and past
    // its limit would meet the cancel rule again in the next tick.
    EXPECT_EQ(room->inGame, RoomPhase::roomClosing);
    EXPECT_EQ(balance(absent.id), 800) << "one fee, not one per tick";
    EXPECT_EQ(balance("83000002"), 800);
}

TEST_F(RoomTick, TheRoomBehindADestroyedOneIsVisitedInTheSameTick) {
    const RoomPtr first = makeRoom({Seat("1")}, RoomPhase::roomFilling);
    // Placed in the middle on purpose: removing it shifts the last room forward during the walk,
    // where a wrong step would skip that room or visit it twice.
    const RoomPtr closing = makeRoom({Seat("2")}, RoomPhase::roomClosing);
    const RoomPtr last = makeRoom({Seat("3")}, RoomPhase::roomFilling);
    // One action for the room that goes and one for a room that stays, so the check below also
    // shows that only the right one is removed.
    registry().AddAction(closing->id, "c3", "2", 0);
    registry().AddAction(last->id, "c3", "3", 0);
    ticks(1);
    ASSERT_EQ(registry().rooms.size(), 2u);
    EXPECT_EQ(registry().rooms[0], first);
    EXPECT_EQ(registry().rooms[1], last);
    EXPECT_EQ(first->aliveTime, 1);
    EXPECT_EQ(last->aliveTime, 1) << "visited once, right after the destroyed room";
    ASSERT_EQ(registry().actions.size(), 1u) << "the destroyed room's actions went with it";
    EXPECT_EQ(registry().actions[0].roomID, last->id);
}

TEST_F(RoomTick, ATickPastAFramesBudgetGoesOnInTheNextFramesAndStepsEachOfItsRoomsOnce) {
    std::vector<RoomPtr> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(makeRoom({Seat(std::to_string(i))}, RoomPhase::roomFilling));
    // Belongs to a room that survives the test, so its age can be read to the end.
    registry().AddAction(made[5]->id, "c3", "5", 0);
    ticks(1);  // every room at 1
    // Every reading of the frame's work clock finds another 0.6 ms of work done.
    server.frameClock.setWorkPerReading(0.0006);
    // nextTime changes when the tick begins, not when its walk ends. Waiting for that change stops
    // the test in the middle of the walk; ticks() would run one more frame.
    const double due = registry().nextTime;
    ASSERT_TRUE(
        server.driver.framesUntil([&] { return registry().nextTime != due; }, kMaxFramesToATick));
    ASSERT_TRUE(registry().roomWalkActive) << "the tick did not fit its frame";
    EXPECT_EQ(made.front()->aliveTime, 2);
    EXPECT_EQ(made.back()->aliveTime, 1) << "the last rooms wait for a later frame";
    // Still the age from the first tick. Had actions aged along with the first piece of the walk,
    // this would be 2.
    EXPECT_EQ(registry().actions.at(0).aliveTimeAction, 1) << "actions age after the rooms";

    // Between two pieces of the walk: a room is made, one already stepped and one
    // still waiting are destroyed.
    const RoomPtr newcomer = makeRoom({Seat("new")}, RoomPhase::roomFilling);
    // The front room lies behind the walk's position and the back room ahead of it. Removing the
    // front one shifts all the rooms still waiting.
    const RoomPtr stepped = made.front();
    const RoomPtr waiting = made.back();
    registry().DestroyRoomWithAllDatas(stepped);
    registry().DestroyRoomWithAllDatas(waiting);
    ASSERT_TRUE(server.driver.framesUntil([&] { return !registry().roomWalkActive; }, 100));
    // Leaves out the first and last entries, which were destroyed above. A value of 1 would mean a
    // skipped room, 3 a room stepped twice.
    for (std::size_t i = 1; i + 1 < made.size(); ++i)
        EXPECT_EQ(made[i]->aliveTime, 2) << "room " << i << " stepped once in the tick";
    EXPECT_EQ(waiting->aliveTime, 1) << "a room destroyed before its turn is not stepped";
    EXPECT_EQ(newcomer->aliveTime, 0) << "a room made during the tick waits for the next one";
    EXPECT_EQ(registry().actions.at(0).aliveTimeAction, 2) << "aged once the walk ended";

    // With no work measured the next tick fits in one frame again, and the newcomer gets its first
    // step.
    server.frameClock.setWorkPerReading(0);
    ticks(1);
    EXPECT_EQ(made[1]->aliveTime, 3);
    EXPECT_EQ(newcomer->aliveTime, 1);
}

TEST_F(RoomTick, ARoomPastItsLifeLimitClosesInAnyPhaseWithItsActions) {
    const RoomPtr playing = makeRoom(fiveSeats("8300000"), RoomPhase::roomPlaying);
    // One below the limit: the first tick makes aliveTime equal to it and the room stays, the
    // second goes past it and the room is destroyed.
    playing->aliveTime = static_cast<float>(registry().serverData.aliveTimeRoom) - 1;
    playing->aliveTurn = -1000;  // keep the idle rule out of the way
    registry().AddAction(playing->id, "c3", "83000000", 0);
    ticks(1);
    EXPECT_NE(registry().FindRoom(playing->id), nullptr) << "at the limit, not past it";
    ticks(1);
    EXPECT_EQ(registry().FindRoom(playing->id), nullptr);
    EXPECT_TRUE(registry().actions.empty());
}

TEST_F(RoomTick, IdleTurnIsForcedAtThe21stTick) {
    linkAll();
    const RoomPtr room = makeRoom(fiveSeats("8400000"), RoomPhase::roomPlaying);
    // The count reaches 20 here without forcing anything; the 21st tick is the first past the
    // limit.
    ticks(20);
    EXPECT_TRUE(match.calls.empty());
    ticks(1);
    EXPECT_EQ(match.calls, (std::vector<std::string>{"idle " + room->id}));
    // The recorder leaves the room alone, so the reset to 0 is the tick's own work. Without it the
    // turn would be forced again a tick later.
    EXPECT_EQ(room->aliveTurn, 0);
}

TEST_F(RoomTick, ALongMatchWithOneSeatLeftInPlayRunsTheMatchEnd) {
    struct Case {
        int seatsOut;
        bool linked;
        bool ended;  // the match end ran (linked) or the room closed (unlinked)
    };
    for (const Case c :
         {Case{4, true, true}, Case{5, true, false}, Case{3, true, false}, Case{4, false, true}}) {
        SCOPED_TRACE(std::to_string(c.seatsOut) + (c.linked ? " linked" : " unlinked"));
        match.calls.clear();
        if (c.linked)
            registry().matchRules.use(match);
        else
            registry().matchRules.useNothing();
        auto seats = fiveSeats("8500000");
        // Alternates the two statuses, so both out and left have to count as no longer in play.
        for (int i = 0; i < c.seatsOut; ++i)
            seats[static_cast<std::size_t>(i)].isDead =
                i % 2 ? server::SeatStatus::out : server::SeatStatus::left;
        const RoomPtr room = makeRoom(seats, RoomPhase::roomPlaying);
        // Set to the threshold itself, so the single tick below takes the room just past it.
        room->aliveTime = static_cast<float>(registry().serverData.aliveTimeNeedCheck);
        ticks(1);
        EXPECT_EQ(registry().FindRoom(room->id) == nullptr, c.ended);
        if (c.linked) {
            // The empty check comes first because back() on an empty vector is undefined.
            EXPECT_EQ(!match.calls.empty() && match.calls.back() == "end " + room->id,
                      c.seatsOut == 4);
        }
        // A case that does not end leaves its room behind, and the next case's tick would step it
        // too.
        registry().rooms.clear();
    }
}

TEST_F(RoomTick, BotsAreOfferedAWaitingRoomAndTheirTurnStartsOnce) {
    linkAll();
    const RoomPtr waiting = makeRoom({Seat("1")}, RoomPhase::roomFilling);
    // Brings aliveTime exactly up to the limit; the offer comes only in the tick after.
    ticks(registry().serverData.timeStartCpuUser);
    EXPECT_TRUE(bots.calls.empty()) << "not before the room is older than the limit";
    ticks(1);
    EXPECT_EQ(bots.calls, (std::vector<std::string>{"seat " + waiting->id}));
    // Removes the waiting room so it cannot add seat calls to the list checked for the bot's turn.
    registry().rooms.clear();
    bots.calls.clear();

    auto seats = fiveSeats("8600000");
    seats[0].isCpu = 1;
    const RoomPtr playing = makeRoom(seats, RoomPhase::roomPlaying);
    playing->status = 100;
    ticks(1);
    EXPECT_TRUE(playing->aiTurnTask);
    // The turn's 1.5 s are not over, so aiTurnTask is still set and no second call is made.
    ticks(1);
    EXPECT_EQ(bots.calls, (std::vector<std::string>{"turn 86000000"})) << "not twice";
    ticks(1);
    EXPECT_EQ(bots.calls.size(), 2u) << "the routine cleared its flag: the next turn starts";
}

TEST_F(RoomTick, TheStartHoldsBotsAndTheDestructionFreesThemAndChecksHumans) {
    linkAll();
    // The bot needs an account of its own, with 1000 coins, for the fee to be taken from.
    offline("87000000", 1000, 1);
    auto seats = fiveSeats("8700000");
    seats[0].isCpu = 1;
    const RoomPtr room = makeRoom(seats, RoomPhase::roomFilling);
    // Every seat is connected, so one tick takes the room from roomFilling through the deal to
    // roomPlaying.
    ticks(1);
    ASSERT_EQ(room->inGame, RoomPhase::roomPlaying);
    EXPECT_EQ(bots.calls, (std::vector<std::string>{"hold 87000000"}));
    EXPECT_EQ(balance("87000000"), 800) << "a bot pays its type's fee from its own account";
    // Closing the room by hand is enough: the next tick destroys any room it finds in this phase.
    room->inGame = RoomPhase::roomClosing;
    ticks(1);
    EXPECT_EQ(bots.calls.back(), "free 87000000");
    // In seat order and without the bot's 87000000, which is freed instead of being checked for a
    // referral prize.
    EXPECT_EQ(referrals.users,
              (std::vector<std::string>{"87000001", "87000002", "87000003", "87000004"}));
}

}  // namespace
