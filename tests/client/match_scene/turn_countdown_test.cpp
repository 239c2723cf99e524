// The new-turn menu's countdown against the server's own deadline: a player who lets
// the time run sees the count reach its end about when the server plays the turn for
// him, on the first turn of the match as on every later one.
#include <gtest/gtest.h>

#include "protocol/numbers.h"
#include "server/core/rooms/room_data.h"
#include "tests/client/match_scene/client_on_server.h"

namespace match_scene_testing {
namespace {

/// The seconds the menu's count shows ("14 ثانیه "); nothing while it shows none.
std::optional<int> MenuCount(const match::GameManager& game) {
    const std::string& text = game.popups().type10.text;
    return protocol::ParseInt32(text.substr(0, text.find(' ')));
}

TEST(TurnCountdown, AnIdleTurnsCountEndsWhenTheServerPlaysTheTurn) {
    ClientOnServer s;
    ASSERT_TRUE(s.runUntil([&] { return s.loggedIn(); }, 30));
    s.startMatchmaking();
    ASSERT_TRUE(
        s.runUntil([&] { return s.game() != nullptr && s.game()->initScreenGameEnd(); }, 90));
    const server::RoomPtr room = s.room();
    ASSERT_NE(room, nullptr);
    const double step = s.client->frameClock.deltaTime();

    // The player never taps: each of his turns runs out and the server plays it.
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE("the local player's turn " + std::to_string(turn + 1));
        ASSERT_TRUE(s.runUntil([&] { return s.shown("pupUpsTypes10"); }, 300));
        const int seat = room->userTurn;
        // The first tick after the menu opened replaces the reset's "20".
        ASSERT_TRUE(s.runUntil([&] { return MenuCount(*s.game()) != 20; }, 1.5));
        const auto shown = MenuCount(*s.game());
        ASSERT_TRUE(shown.has_value()) << s.game()->popups().type10.text;
        const double openedAt = s.client->frameClock.now();
        ASSERT_TRUE(s.runUntil([&] { return room->userTurn != seat || room->status != 100; }, 60));
        const double left = s.client->frameClock.now() - openedAt;
        // The count shows a second less than is left and stands still for the last one.
        EXPECT_GE(left + step, *shown) << "the turn ended before its count";
        EXPECT_LE(left, *shown + 3) << "the count ran out long before the turn";
        ASSERT_TRUE(s.runUntil([&] { return !s.shown("pupUpsTypes10"); }, 30));
    }
}

}  // namespace
}  // namespace match_scene_testing
