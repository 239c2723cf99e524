// A thousand matches of bots alone, seated by the server's own draw into waiting
// public rooms and played to their end by their routines on the fake clock: each ends
// with one winner, every bot is free again at the end, and every balance is what its
// ledger says.
#include <map>
#include <set>

#include "engine/log.h"
#include "tests/server/core/bots/bots_fixture.h"

namespace {

namespace RoomPhase = server::RoomPhase;
using server::RoomPtr;

protocol::ServerData AllBotData() {
    protocol::ServerData data = bots_test::BotsServerData();
    data.aliveTimeAction_B = 10;  // longer than a bot's exchange wait
    data.aliveTimeRoom = 1'000'000;
    data.aliveTimeNeedCheck = 1'000'000;
    // Thousands of matches write tens of thousands of records.
    return testing_support::WithMemoryBackedData(data);
}

class AllBotMatches : public rooms_test::RoomsFixture {
  protected:
    AllBotMatches() : RoomsFixture(AllBotData()) {
        server.frameClock.setStep(0.25);
        server::AINumber& tuning = server.host->serverSettings.aINumber;
        tuning = {true, 1, 5, 4, 4, 5, 5, 3, 6, 3};
        server.host->chanceBot = 1;
    }
};

TEST_F(AllBotMatches, EveryMatchEndsWithOneWinnerAndFreesItsBotsAndKeepsTheLedgers) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kMatches = 100;  // the sanitizer build checks memory, not more matches
#else
    constexpr int kMatches = 1000;
#endif
    constexpr std::size_t kWaitingRooms = 12;
    engine::LogCapture log;
    std::map<std::string, int> startCoins;
    for (int i = 0; i < 70; ++i) {
        const std::string id = db().CreateUserDemo(std::to_string(i), "ربات");
        startCoins[id] = db().FindFinancialsWithId(id)->coin;
    }
    std::set<RoomPtr> playing;
    int ended = 0, begun = 0;
    for (long frame = 0; frame < 40'000'000 && ended < kMatches; ++frame) {
        std::size_t waiting = 0;
        for (const RoomPtr& room : registry().rooms) {
            if (room->inGame == RoomPhase::roomFilling)
                ++waiting;
            else if (room->inGame == RoomPhase::roomPlaying && playing.insert(room).second)
                ++begun;
        }
        // Empty public rooms: the bots fill them through the seating draw.
        if (begun + static_cast<int>(waiting) < kMatches && waiting < kWaitingRooms)
            makeRoom({}, RoomPhase::roomFilling);
        server.frames(1);
        for (auto it = playing.begin(); it != playing.end();) {
            const RoomPtr room = *it;
            if (registry().FindRoom(room->id) == room) {
                ++it;
                continue;
            }
            ++ended;
            const auto inPlay =
                std::count_if(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                              [](const auto& s) { return s.isDead == server::SeatStatus::inPlay; });
            EXPECT_EQ(inPlay, 1) << "room " << room->id;
            EXPECT_EQ(db().gameLog.findOne(store::Filter().eq("_id", room->id))->status, 2);
            it = playing.erase(it);
        }
        if (::testing::Test::HasFailure())
            FAIL() << "after " << ended << " matches";
    }
    EXPECT_EQ(ended, kMatches);
    // The rooms still waiting close; then no bot is held anywhere.
    for (const RoomPtr& room : registry().rooms)
        room->inGame = RoomPhase::roomClosing;
    ticks(2);
    EXPECT_TRUE(registry().rooms.empty());
    EXPECT_EQ(server.host->links.aI.holds.size(), 0u);
    EXPECT_EQ(db().CountFreeCpuUsers(), 70);
    // Each bot's ledger runs from its opening line (0 to the starting coins) to its balance.
    for (const auto& [id, coins] : startCoins) {
        const auto lines =
            db().userblance.find(store::FindOptions(store::Filter().eq("userID", id)));
        ASSERT_FALSE(lines.empty()) << id;
        EXPECT_EQ(lines.front().newValue, coins) << id;
        int balance = 0;
        for (const auto& line : lines) {
            EXPECT_EQ(line.oldValue, balance) << id;
            balance = line.newValue;
        }
        EXPECT_EQ(db().FindFinancialsWithId(id)->coin, balance) << id;
    }
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

}  // namespace
