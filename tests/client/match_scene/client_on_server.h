// The player client against the whole in-process server: one client with the match
// scene as the app builds it, logged in with a stored login, and four computer-controlled
// players seated by the server's own draw. Both run frame by frame on fake clocks (the
// server's Unix clock follows its frame clock), so a whole match runs without waiting.
//
// Every message the server sends the client is kept as it arrived, and the table the
// client draws can be summed up in the same terms as the server's room
// (`TableSummary`), so a test can hold the two side by side at any frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/match/game_manager.h"
#include "server/core/rooms/room_data.h"
#include "tests/client/support/client_test_support.h"
#include "tests/support/server_harness.h"
#include "ui/ui_canvas.h"

namespace match_scene_testing {

/// What a seat shows, in the server's seat order.
struct SeatSummary {
    std::string userId;
    int coins = 0;
    int cards = 0;
    bool out = false;
    bool operator==(const SeatSummary&) const = default;
};

/// The parts of a match the client's table must show as the server holds them.
struct TableSummary {
    std::vector<SeatSummary> seats;
    std::vector<std::string> ownHand;  // sorted card ids
    std::vector<int> faceUpRoles;      // face-up cards per role, roles 0 to 4
    std::string turnUserId;
    bool operator==(const TableSummary&) const = default;
    std::string text() const;
};

/// The server's room as the local player's table must show it.
TableSummary SummaryOfRoom(const server::RoomData& room, const std::string& localId);
/// The client's table as drawn, in the seat order of `room`; nothing when a seat of
/// the room has no slot on the table.
std::optional<TableSummary> SummaryOfTable(const match::GameManager& game,
                                           const server::RoomData& room);

/// The client's unpacked state (what the board's seat views show while it covers the
/// table), in the seat order of `room`.
TableSummary SummaryOfState(const match::GameState& state, const server::RoomData& room,
                            const std::string& localId);

class ClientOnServer {
  public:
    /// The server with `bots` bot accounts, matchmaking open and every filling room
    /// offered bots from its first tick; a stored account that the client logs in with.
    explicit ClientOnServer(int bots = 8);
    ~ClientOnServer();

    /// One client frame, then as much server time.
    void step();
    /// Steps until `done` holds; false after `seconds` of frame time.
    bool runUntil(const std::function<bool()>& done, double seconds);

    /// The client's stored login has gone through: the home scene is loaded.
    bool loggedIn();
    /// Asks for a public room of the first type, as the room choice's button does.
    void startMatchmaking();

    /// The live match controller and the match scene's canvas (nullptr outside it).
    match::GameManager* game() const { return match::GameManager::Instance(); }
    ui::UiCanvas* canvas() const;
    /// Clicks the centre of the first shown widget of that name under the match
    /// canvas, as a pointer would; false when none shows.
    bool tap(std::string_view name);
    bool shown(std::string_view name) const { return shownWidget(name) != nullptr; }
    ui::Widget* shownWidget(std::string_view name) const;
    /// The room the client plays in, while the server has it.
    server::RoomPtr room() const;

    /// Every message the server sent the client, in order.
    std::vector<protocol::Net_Message> received;
    std::string accountId;

    testing_support::ServerHarness server;
    std::unique_ptr<client_testing::ClientFixture> client;
    client_testing::FakeLoginScene login;

  private:
    std::int64_t unixStart_ = 0;
};

}  // namespace match_scene_testing
