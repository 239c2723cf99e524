/*
 * Puts a started server under manual control: construction runs one frame, borrows the server's
 * database, room registry and match rules, and redirects the rules' messages to a recorder. A test
 * then seats a match, hands in requests and runs ticks itself. It reads the outcome from the
 * recorder by user id, or from the registry's list of actions.
 */
#include "tests/support/match_driver.h"

#include "server/core/server_code.h"
#include "tests/support/test_accounts.h"

namespace testing_support {

// Looks the user up with find, so someone who was sent nothing gives an empty list and gains no
// entry.
std::vector<protocol::Net_Message> RecordingOutbox::of(const std::string& userId, int code) const {
    std::vector<protocol::Net_Message> out;
    const auto found = sent.find(userId);
    if (found != sent.end())
        for (const auto& m : found->second)
            if (m.oprator == code)
                out.push_back(m);
    return out;
}

std::vector<int> RecordingOutbox::codes(const std::string& userId) const {
    std::vector<int> out;
    const auto found = sent.find(userId);
    if (found != sent.end())
        for (const auto& m : found->second)
            out.push_back(m.oprator);
    return out;
}

protocol::ServerData MatchDriverData() {
    protocol::ServerData data = TestServerData();
    data.roomCapacity = 5;
    data.startCoinUser = 2;
    data.aliveTimeAction_B = 3;
    data.aliveTimeAction_25 = 4;
    data.aliveTimeRoom = 1'000'000;
    data.aliveTimeNeedCheck = 1'000'000;
    return data;
}

MatchDriver::MatchDriver(protocol::ServerData data) : harness(std::move(data)) {
    harness.frames(1);  // the store opens and the server starts
    server::ServerLinks& links = harness.host->links;
    db_ = &links.db;
    registry_ = &links.serverRoomManager;
    rules_ = &links.handleGameFunction;
    // The rules keep this pointer. The class declares outbox before harness, so the recorder is
    // destroyed after the server that uses it.
    rules_->outbox = &outbox;
}

MatchDriver::~MatchDriver() = default;

server::RoomPtr MatchDriver::startMatch(const std::vector<std::string>& ids) {
    server::RoomCreateNeedData need;
    // The capacity follows the ids given, not the five seats of the settings, so two ids make a
    // full room of two.
    need.capacity = static_cast<int>(ids.size());
    need.inGame = server::RoomPhase::roomFilling;
    for (const std::string& id : ids) {
        TestAccount account;
        account.id = id;
        account.coin = 1000;
        InsertAccount(*db_, account);
        server::InRoomUserData seat;
        seat.id = id;
        seat.username = "player" + id;
        seat.coin = registry_->serverData.startCoinUser;
        need.inRoomUserDatas.push_back(seat);
    }
    server::RoomPtr room = registry_->FindRoom(registry_->CreateNewRoom(need));
    // Announced while the room is still in its filling phase; the phase changes to playing only
    // afterwards.
    registry_->alertToClientsRoomReadyWithRoomData(room);
    room->inGame = server::RoomPhase::roomPlaying;
    return room;
}

void MatchDriver::request(int code, const std::string& data, const std::string& sender) {
    rules_->OnGameRequest(code, data, sender);
}

void MatchDriver::tick(int n) {
    for (int i = 0; i < n; ++i) {
        registry_->HandleRooms();
        registry_->HandleActions();
    }
}

// The registry holds the actions of all rooms in one list, so they are picked by room id. Names
// keep that list's order and can repeat.
std::vector<std::string> MatchDriver::openActions(const server::RoomData& room) const {
    std::vector<std::string> names;
    for (const server::ActionData& entry : registry_->actions)
        if (entry.roomID == room.id)
            names.push_back(entry.action);
    return names;
}

}  // namespace testing_support
