// The console's codes that read or close the live rooms: the counts (3003, 3018),
// the room list (3017) and the closing of every match before a server reset (3021).
//
// Their rows go through the admin component's token check like every console row.
#pragma once

#include "server/core/layer.h"

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "server/core/rooms/room_data.h"
#include "server/host/dispatch_row.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"

namespace server {

class AdminRoomHandlers : public engine::Component {
  public:
    explicit AdminRoomHandlers(ServerLinks& serverLinks) : links(serverLinks) {}

    /// 3003 "token": after 0.1 s the number of name reports (3003), one frame later
    /// the number of live rooms (3018).
    engine::Routine getCountAlertNameWaiting(std::string msgData, NetworkConnection nc);
    /// 3018 "token": the number of live rooms, every phase counted.
    void getCountOnlineGame(const NetworkConnection& nc);
    /// 3017 "token": one row per live room in registry order, "roomId;seatId,seatId",
    /// rows joined by "|"; cut after the last whole row that fits the frame.
    void activeGamesOnline(const NetworkConnection& nc);
    /// The text of 3017 before it is fitted to the frame.
    std::string LiveRoomRows() const;
    /// 3021 "token": matchmaking closes (stored `canPlay` 0, then the reload), and
    /// every public room that is filling, dealt or playing closes. Seats of a room
    /// whose match never started are told "2"; in a running match a seat still in
    /// play gets back what it paid to enter and is told "1" (or "0" when it paid
    /// nothing), a seat that is out is told "0"; bots are freed. Friend rooms that
    /// have not been dealt and rooms already closing are left alone.
    void ReadyCloseRoomAndResetServer(const std::string& msgData);

    ServerLinks& links;

  private:
    void closeSeatsOf(RoomData& room);
};

/// 3003, 3017, 3018 and 3021, each behind the admin token check.
std::vector<DispatchRow> AdminRoomRows(ServerLinks& links);

}  // namespace server
