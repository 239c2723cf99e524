// The rules of a match in-process without the network: the whole server scene on the
// in-memory transport, but no frames are run after the start. Requests go straight to
// the rules' entry, ticks are run by hand, and every message a player would get is
// recorded per user id (online or not).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/net_message.h"
#include "protocol/server_data.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/services/storage/mongo.h"
#include "tests/support/server_harness.h"

namespace testing_support {

/// Records what the rules send, per user id.
struct RecordingOutbox : server::MatchOutbox {
    std::map<std::string, std::vector<protocol::Net_Message>> sent;
    void SendToUser(const std::string& userId, const protocol::Net_Message& message) override {
        sent[userId].push_back(message);
    }
    /// The messages of one user with this code.
    std::vector<protocol::Net_Message> of(const std::string& userId, int code) const;
    /// The codes one user got, in order.
    std::vector<int> codes(const std::string& userId) const;
};

/// Settings of the driver: a fresh data folder, five seats, decisions that expire
/// after 3 ticks (shown as 3 and 4 seconds), starting coins 2.
protocol::ServerData MatchDriverData();

class MatchDriver {
  public:
    explicit MatchDriver(protocol::ServerData data = MatchDriverData());
    ~MatchDriver();

    /// Stores an account (1000 coins, room type 0) for each id and makes a playing room
    /// of their seats, dealt by the registry with the seeded shuffle; the match record
    /// is written as at the deal. Seats are connected humans.
    server::RoomPtr startMatch(const std::vector<std::string>& ids);
    /// One request from `sender`, as the dispatcher or a bot would hand it over.
    void request(int code, const std::string& data, const std::string& sender);
    /// One room tick: the room life cycle, then the pending actions.
    void tick(int n = 1);

    server::HandleGameFunction& rules() { return *rules_; }
    server::ServerRoomManager& registry() { return *registry_; }
    Mongo& db() { return *db_; }
    /// The open pending actions of the room, by name.
    std::vector<std::string> openActions(const server::RoomData& room) const;

    RecordingOutbox outbox;
    ServerHarness harness;

  private:
    Mongo* db_ = nullptr;
    server::ServerRoomManager* registry_ = nullptr;
    server::HandleGameFunction* rules_ = nullptr;
};

}  // namespace testing_support
