// `ServerCode`: the game server's host component.
//
// It is the host (server/host/server_host.h: connections, sessions, the user index
// and the sends) brought to life: it runs the per-frame network loop (accept, then
// every connection's events), hands every received text to the dispatch table, turns
// a lost connection into the disconnect steps, and serves the login entries and the
// matchmaking codes.
//
// Life cycle:
//  - awake(): the first ServerCode becomes `Instance()` and survives scene loads;
//    a second one removes itself and opens nothing. The first asks for 1000
//    frames a second, listens on `serverData.serverPort` (a failed bind leaves it
//    serving without listening) and sizes the connection list by `ccu`.
//  - first frame: collects the dispatch rows of every area, prints "server Start",
//    then loads the live switches.
//  - every frame: the network loop (network_loop.cpp), which also closes the
//    connections that have not logged in (server/host/connection_guard.cpp).
//  - onDestroy(): the shutdown steps (every account offline, every bot freed,
//    transport closed).
#pragma once

#include "server/core/layer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "platform/transport.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"
#include "server/host/dispatch_table.h"
#include "server/host/frame_report.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"

namespace server {

class ServerCode : public engine::Component,
                   public engine::SingleInstance<ServerCode>,
                   public ServerHost {
  public:
    ServerCode(ServerLinks& links, protocol::ServerData serverData,
               std::unique_ptr<platform::ServerTransport> transport);
    ~ServerCode() override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// From now on, logs the frame report (frame_report.h) every `intervalSeconds`.
    void ReportFrames(double intervalSeconds) { frameReport_.emplace(intervalSeconds); }

    /// Reads one received text through the dispatch table (see `DispatchTable::Dispatch`).
    void onGet_DataFromClient(std::string_view text, const NetworkConnection& connection);
    /// Every registered row (filled at the first frame).
    const DispatchTable& dispatchTable() const { return dispatchTable_; }

    /// The other server components.
    ServerLinks& links;

    // --- Entry handlers (entry_version.cpp).

    /// Code 2: the version reply (2), then the wheel (56), rate (58) and daily-gift (94) switches.
    void F_clientWantCheckUpdate(const std::string& storeName, const NetworkConnection& connection);
    /// Code 55: the tutorial link.
    void linkTutorial(const NetworkConnection& connection);

    // --- Login entries (entry_login.cpp). Each successful login binds the connection's
    // session to the account and starts the account push; none replies on success.

    /// Code 5, data "deviceId,phone": the stored login. The device id is the
    /// credential; a pair that no account holds (or an empty device id) gets code 5 "0".
    void F_clientWantEvaluationLoginData(const std::string& data,
                                         const NetworkConnection& connection);
    /// Code 6, data "deviceId,userName": login or sign-up by name. Dropped unless
    /// `serverSettings.loginWithNameEnabled` is on.
    void F_clientWantLoginOrRegisterWithName(const std::string& data,
                                             const NetworkConnection& connection);
    /// Code 7, data "deviceId,phone[,referral]": login or sign-up for the phone verified
    /// on this connection; any other phone gets silence and no account.
    void F_clientWantLoginOrRegisterWithPhoneNumber(const std::string& data,
                                                    const NetworkConnection& connection);

    // --- Matchmaking, the ready report and the seat list (matchmaking.cpp, seat_list.cpp).

    /// Code 9, data: user id "," room type id. Refusals in this order, each answered
    /// by code 10: "-3" matchmaking closed, "-2" a VIP type without VIP, "-1" fewer
    /// coins than the type's entry fee (an equal balance is seated; nothing is charged
    /// here). A user already in play in a live public room is answered with that room;
    /// anyone else is seated in the oldest public room with a free seat (or a new one),
    /// answered with its id, and the room's seats get the seat list (28).
    void handleStartMatchMaking(const std::string& data, const NetworkConnection& connection);
    /// Code 12, data: user id "," room id. With a room id: the user's first seat in it
    /// is marked connected. With an empty room id: in every room where the user holds
    /// a seat still in play, that seat is marked connected and code 54 names the room.
    void F_clientReadyToPlay(const std::string& data, const NetworkConnection& connection);
    /// Code 28 to every online seat of the room: one row per seat, in seat order,
    /// "name,avatar,xp,cups,id" joined by "|"; handler 2 for a friend room, 1 otherwise.
    void SendAllUserInRoomWeHaveIncomer(const std::string& roomId);

  private:
    void runFirstFrameStep();
    void runNetworkLoop();
    void acceptConnections();
    void walkConnectionEvents();
    /// Walks the connections' events in order within the frame's work budget; the
    /// connections it did not finish are carried to the next frame.
    void walkEventsOf(const std::vector<platform::ConnectionId>& ready);
    void handleData(const platform::NetworkEvent& event, const NetworkConnection& connection);
    void runDisconnectSteps(const NetworkConnection& connection);
    void runShutdownSteps();
    /// The end of every successful login: the session is bound to the account and the
    /// account push (which ends with the return check) starts.
    void completeLogin(const std::string& accountId, const NetworkConnection& connection);

    /// The frame's work and its flush, noted before the wait; then the wait.
    void waitBetweenFrames(std::chrono::nanoseconds timeout);

    DispatchTable dispatchTable_;
    std::optional<FrameReport> frameReport_;
    /// Connections whose events the last frame's budget left, walked after the next
    /// frame's fresh ones.
    std::vector<platform::ConnectionId> carriedReady_;
    bool isInstance_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace server
