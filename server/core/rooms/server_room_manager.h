// `ServerRoomManager`: the registry of every live room and pending action.
//
// Rooms live in memory only. The registry owns them (through shared pointers, so a
// routine that keeps a room across a wait keeps it alive), runs the once-a-second
// room tick and ages the pending actions. Everything here runs on the main thread.
//
// The definitions are spread over one file per area: room_registry.cpp (finding,
// creating, seating, disconnect marking), friend_rooms.cpp (74, 89, 76), room_tick.cpp
// (the tick and its rules), pending_actions.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "protocol/server_data.h"
#include "server/core/network_connection.h"
#include "server/core/rooms/room_data.h"

struct Model_UserAccount;

namespace server {

class ServerCode;

class ServerRoomManager : public engine::Component {
  public:
    explicit ServerRoomManager(protocol::ServerData data) : serverData(std::move(data)) {}

    // --- Finding and making rooms (room_registry.cpp).

    /// The first room whose id equals `roomId`, or null.
    RoomPtr FindRoom(const std::string& roomId) const;
    /// Makes a room from `need`, appends it to `rooms` and returns its id.
    std::string CreateNewRoom(const RoomCreateNeedData& need);
    /// Seats a player in the oldest public room with a free seat that does not hold him,
    /// making one when there is none; returns the room id.
    std::string CreateOrFindRoom(const InRoomUserData& seat);
    /// Appends the seats in order until the room is full; the rest are dropped.
    void AddPlayersToRoom(RoomData& room, const std::vector<InRoomUserData>& seats);
    /// Removes the first seat with this id; nothing is sent.
    void RemovePlayerFromRoom(RoomData& room, const std::string& id,
                              const NetworkConnection& connection);

    // --- Disconnects (room_registry.cpp), called by the network loop in this order.

    /// In every room, the first seat holding the account is marked not connected.
    void DisconnectUserGameUI(const Model_UserAccount& account);
    /// In every friend room the account sits in: an owner ends the room, a member leaves it.
    void ExitUserFromFriendlyParty(const Model_UserAccount& account);

    // --- Friend rooms (friend_rooms.cpp).

    /// Code 74, data: the user id.
    void CreateFriendRoom(const std::string& userID, const NetworkConnection& connection);
    /// Code 89, data: owner id "," room id.
    void StartPlayFriendlyGame(const std::string& msgData);
    /// Code 76, data: owner id "," room id. Also the end of a friend room on its
    /// owner's disconnect and on his return after a login.
    void FriendRoomEnded(const std::string& data);
    /// Tells the other seats that the owner closed the room and marks it closing.
    void AlertToClientsRoomDeletedForAdminRequest(RoomData& room);

    // --- State.

    ServerCode* serverCode = nullptr;  // set when the server scene is assembled
    protocol::ServerData serverData;
    std::vector<RoomPtr> rooms;       // every live room, in creation order
    std::vector<ActionData> actions;  // every pending action, in creation order
    int interval = 1;                 // seconds between two room ticks
    double nextTime = 0;              // frame-clock time of the next tick
};

}  // namespace server
