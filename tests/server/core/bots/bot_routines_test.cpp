// The bots' routines on a running server: their waits, and that each acts only while
// its room, its seat and the turn or decision it was started for are still current.
#include <algorithm>

#include "server/core/match/card_roles.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/server_code.h"
#include "tests/server/core/bots/bots_fixture.h"

namespace {

using bots_test::BotsFixture;
using rooms_test::Player;
using server::RoomPtr;
namespace RoomPhase = server::RoomPhase;

// Seats a bot with fixed hands in a room of a running server, lets its routines wait on the fake
// clock and then reads the room. Each test builds its room with `playing` and sets a routine off
// by running frames, making a game request or asking for chat. `room->aiTurnTask` is true while a
// turn routine runs, so tests wait for it to rise, may change the room, and wait for it to fall.
// Tests that loop over cases reuse one bot and one server, so each case closes its room before the
// next.
class BotRoutines : public BotsFixture {
  protected:
    /// A playing room: the bot on turn with `botHand`, then the players.
    RoomPtr playing(const std::string& bot, const std::string& botHand,
                    const std::vector<std::string>& players) {
        // The bot must stay seat 0 with the players after it in the given order: the tests address
        // seats by these positions, as in `userTurn = 1` for the first player.
        std::vector<server::InRoomUserData> seats{Seat(bot, true, 0, 1)};
        for (const std::string& id : players)
            seats.push_back(Seat(id));
        RoomPtr room = makeRoom(seats, RoomPhase::roomPlaying);
        const char* hands[] = {"6,7", "12,13", "10,14", "3,4"};
        room->inRoomUserDatas[0].cardInHand = botHand;
        // Hands are dealt in a cycle of four: seat 1 gets "6,7", seat 2 "12,13", and a fifth
        // player would get "6,7" again.
        for (std::size_t i = 1; i < room->inRoomUserDatas.size(); ++i)
            room->inRoomUserDatas[i].cardInHand = hands[(i - 1) % 4];
        room->backCart = "2,5,8,11,1";
        room->coins = 50;
        room->status = 100;
        room->userTurn = 0;
        return room;
    }
    /// Runs frames until `done` holds or `seconds` have passed; the time it took.
    double runUntil(const std::function<bool()>& done, double seconds) {
        // Measured on the server's frame clock, not in real time. A timeout is not reported: the
        // result is then about `seconds`, and the caller has to check the condition itself.
        const double start = server.frameClock.now();
        server.runUntil(done, seconds);
        return server.frameClock.now() - start;
    }
    server::HandleGameFunction& rules() { return server.host->links.handleGameFunction; }
    // Narrows the reaction wait to 2 to 3 s, which the 3.5 s run after a claim outlasts.
    void reactAlways() {
        server::AINumber& tuning = server.host->serverSettings.aINumber;
        tuning.cpuActive = true;
        tuning.minWaitTime = 2;
        tuning.maxWaitTime = 3;
    }
    // Looks up by room and name only, so an action destroyed and added again under the same name
    // counts as open.
    bool open(const RoomPtr& room, const std::string& name) {
        return registry().ActionFinder(room->id, name);
    }
};

TEST_F(BotRoutines, TheTurnIsPlayedEightOrNineSecondsAfterItStarts) {
    const std::string bot = makeBots(1).front();
    const RoomPtr room = playing(bot, "0,9", {"52000001", "52000002"});
    // Timing starts when the flag rises, not when the room is made. If it did not rise within 3 s,
    // the next wait would end at once and the 8 s bound would fail.
    runUntil([&] { return room->aiTurnTask; }, 3);
    const double waited = runUntil([&] { return !room->aiTurnTask; }, 30);
    EXPECT_GE(waited, 8.0);
    // Start and end are both noticed only between frames, hence two frames of slack.
    EXPECT_LT(waited, 9.0 + 2 * kFrameStep);
    EXPECT_TRUE(room->status != 100 || room->userTurn != 0) << "the bot acted";
}

TEST_F(BotRoutines, ATurnRoutineWhoseRoomOrTurnIsGoneEndsWithoutActing) {
    struct Case {
        const char* what;
        std::function<void(server::ServerRoomManager&, const RoomPtr&)> meanwhile;
    };
    const Case cases[] = {
        {"the room left the registry",
         [](server::ServerRoomManager& registry, const RoomPtr& room) {
             // `RoomRemoved` takes a position in `rooms`, so the pointer is turned into its
             // distance from the beginning.
             registry.RoomRemoved(static_cast<std::size_t>(
                 std::find(registry.rooms.begin(), registry.rooms.end(), room) -
                 registry.rooms.begin()));
         }},
        {"the match ended", [](server::ServerRoomManager&,
                               const RoomPtr& room) { room->inGame = RoomPhase::roomClosing; }},
        {"the turn moved",
         [](server::ServerRoomManager&, const RoomPtr& room) { room->userTurn = 1; }},
        {"the bot is out",
         [](server::ServerRoomManager&, const RoomPtr& room) {
             room->inRoomUserDatas[0].isDead = server::SeatStatus::out;
         }},
    };
    const std::string bot = makeBots(1).front();
    for (const Case& c : cases) {
        const RoomPtr room = playing(bot, "0,9", {"52000001", "52000002"});
        runUntil([&] { return room->aiTurnTask; }, 3);
        c.meanwhile(registry(), room);
        // Copied after the change and before the routine wakes, so only what the routine itself
        // does can make a difference below.
        const auto hands = room->inRoomUserDatas;
        const int coins = room->coins, status = room->status;
        // 30 s is well past the longest turn wait of 9 s; the flag must fall even where the
        // routine has nothing left to do.
        runUntil([&] { return !room->aiTurnTask; }, 30);
        EXPECT_FALSE(room->aiTurnTask) << c.what;
        EXPECT_EQ(room->coins, coins) << c.what;
        EXPECT_EQ(room->status, status) << c.what;
        EXPECT_EQ(room->inRoomUserDatas[0].coin, hands[0].coin) << c.what;
        // The same bot sits in the next case's room, so this one is closed and given a tick first.
        room->inGame = RoomPhase::roomClosing;
        ticks(1);
    }
}

TEST_F(BotRoutines, AReactionActsOnlyOnTheOpeningItWasStartedFor) {
    reactAlways();
    const std::string bot = makeBots(1).front();
    // The bot sees all three `bozorgzade` (two in hand, one face up): it challenges.
    struct Case {
        const char* what;
        bool cpuActive;
        bool reopen;
        bool challenged;
    };
    const Case cases[] = {{"open all along", true, false, true},
                          {"closed and opened again", true, true, false},
                          {"reactions off", false, false, false}};
    for (const Case& c : cases) {
        // Set for each case before the claim, replacing the value from `reactAlways`.
        server.host->serverSettings.aINumber.cpuActive = c.cpuActive;
        const RoomPtr room = playing(bot, "0,1", {"52000001", "52000002"});
        room->faceCart = "2";
        room->userTurn = 1;  // the player claims, the bot reacts
        room->inRoomUserDatas[1].coin = 3;
        rules().OnGameRequest(protocol::code(protocol::NetMsg_Main::b1), room->id + ",52000001",
                              "52000001");
        ASSERT_TRUE(open(room, "b3")) << c.what;
        if (c.reopen) {
            // The new `b3` matches the old one in room and name. A routine that merely looked the
            // name up on waking would still challenge, which this case rules out.
            registry().DestroyAction(room->id, "b3");
            registry().AddAction(room->id, "b3", "52000001", 0);
        }
        // The condition never holds, so this simply runs 3.5 s, past the longest reaction wait.
        runUntil([] { return false; }, 3.5);
        // With no challenger set, the empty string stands in and does not match the bot.
        EXPECT_EQ(room->userChallenger.value_or("") == bot, c.challenged) << c.what;
        room->inGame = RoomPhase::roomClosing;
        ticks(1);
    }
}

TEST_F(BotRoutines, ChatComesFromBotSeatsOnlyAndReachesThePlayers) {
    const std::string bot = makeBots(1).front();
    Player player = online("52000001");
    const RoomPtr room = playing(bot, "0,9", {player.id});
    room->userTurn = 1;  // the bot's turn routine stays out of it
    for (int i = 0; i < 40; ++i)
        server.host->links.aI.NeedTextOrSticker(room, player.id, 2, 0.01F);
    runUntil([] { return false; }, 4);
    EXPECT_TRUE(player.withCode(protocol::code(protocol::NetMsg_Main::ConnectionLog)).empty());
    for (int i = 0; i < 40; ++i)
        server.host->links.aI.NeedTextOrSticker(room, bot, 2, 0.01F);
    runUntil([] { return false; }, 4);
    const auto said = player.withCode(protocol::code(protocol::NetMsg_Main::ConnectionLog));
    // A bot speaks about one time in two, so 40 requests give some 20 messages; 9 to 31 pass,
    // leaving wide room for chance.
    EXPECT_GT(said.size(), 8u);
    EXPECT_LT(said.size(), 32u);
    // `rfind` with position 0 tests the prefix only: each message has to start with the bot's id
    // and a comma.
    for (const auto& message : said)
        EXPECT_EQ(message.data.value_or("").rfind(bot + ",", 0), 0u);
}

TEST_F(BotRoutines, TheBotsExchangeKeepsDeckCardsSevenOrEightSecondsAfterTheClaimStood) {
    const std::string bot = makeBots(1).front();
    const RoomPtr room = playing(bot, "0,6", {"52000001", "52000002"});
    // Must be set before the first frame runs, while no turn routine has been started.
    room->aiTurnTask = true;  // no turn routine: the claim is made here
    rules().OnGameRequest(protocol::code(protocol::NetMsg_Main::s1), room->id + "," + bot, bot);
    ASSERT_TRUE(open(room, "s3"));
    runUntil([&] { return open(room, "s3F"); }, 30);
    // Read while `s3F` is still open, so that the kept cards are compared with the deck as it was
    // before the exchange finished.
    const std::string deck = room->backCart.value_or("");
    // Only the time `s3F` stays open is measured; the wait for `s3` to pass is left out.
    const double waited = runUntil([&] { return !open(room, "s3F"); }, 30);
    EXPECT_GE(waited, 7.0);
    EXPECT_LT(waited, 8.0 + 2 * kFrameStep);
    const auto kept = server::CardsOfHand(room->inRoomUserDatas[0].cardInHand.value_or(""));
    ASSERT_EQ(kept.size(), 2u);
    const auto deckCards = server::CardsOfHand(deck);
    // The order of the kept cards matters: from a deck "2,5,8,11,1" the hand "5,8" passes, while
    // "8,5" and "5,11" fail.
    const auto at = std::find(deckCards.begin(), deckCards.end(), kept[0]);
    ASSERT_NE(at, deckCards.end());
    ASSERT_NE(at + 1, deckCards.end());
    EXPECT_EQ(*(at + 1), kept[1]) << "two neighbouring deck cards";
}

}  // namespace
