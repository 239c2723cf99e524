// `ServerCode`: the game server's host component.
//
// It owns the transport and the list of open connections, runs the per-frame
// network loop (accept, then every connection's events), hands every received
// text to the dispatcher, turns a lost connection into the disconnect steps, and
// offers the three send functions through which every server message leaves.
//
// Life cycle:
//  - awake(): the first ServerCode becomes `Instance()` and survives scene loads;
//    a second one removes itself and opens nothing. The first asks for 1000
//    frames a second, listens on `serverData.serverPort` (a failed bind leaves it
//    serving without listening) and sizes the connection list by `ccu`.
//  - first frame: prints "server Start", then loads the live switches.
//  - every frame: the network loop (network_loop.cpp).
//  - onDestroy(): the shutdown steps (every account offline, every bot freed,
//    transport closed).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "platform/transport.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"
#include "server/core/network_connection.h"
#include "server/core/server_settings.h"

class Mongo;

namespace server {

class DataSenderToClient;
class HandleUIFunction;
class ServerRoomManager;

/// What the server knows about one open connection beyond the transport.
struct ConnectionSession {
    /// The account bound to the connection by a verified login; empty until then.
    std::optional<std::string> userId;
    /// The phone whose SMS code was last accepted on this connection (code 4 answered
    /// "1"); only this phone may log in or sign up by code 7 here.
    std::optional<std::string> verifiedPhone;
    /// Unix times of the code requests (code 3) taken on this connection in the last
    /// hour, oldest first; a connection gets at most five per hour.
    std::deque<std::int64_t> smsRequestTimes;
};

class ServerCode : public engine::Component, public engine::SingleInstance<ServerCode> {
  public:
    using Net_Message = protocol::Net_Message;
    /// A row of the dispatch table: gets the parsed envelope and the asking connection.
    using Handler = std::function<void(const Net_Message&, const NetworkConnection&)>;

    ServerCode(protocol::ServerData serverData,
               std::unique_ptr<platform::ServerTransport> transport);
    ~ServerCode() override;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // --- Sending (send.cpp). A refused send is dropped silently: no queue, no retry.

    /// Enciphered, framed at 4093, on the reliable sequenced channel.
    void SendPacketToClient(const Net_Message& message, const NetworkConnection& connection);
    /// The same; senders of long lists use this name.
    void SendPacketToClient4096(const Net_Message& message, const NetworkConnection& connection);
    /// The same on the unreliable sequenced channel (the server-time reply only).
    void SendPacketToClient_unreliablePipeline(const Net_Message& message,
                                               const NetworkConnection& connection);

    // --- Receiving (dispatcher.cpp).

    /// Reads one received text and calls the handler its code names. Texts that are
    /// not valid UTF-8 or not envelopes, and codes without a row, are dropped without
    /// a reply. A handler that throws is logged and the server goes on.
    void onGet_DataFromClient(std::string_view text, const NetworkConnection& connection);

    // --- Connections.

    /// The first open connection whose internal id equals `internalId`, or the empty handle.
    NetworkConnection ConnectionOf(std::int64_t internalId) const;
    /// The session kept for an open connection (nullptr once it is gone).
    ConnectionSession* SessionOf(const NetworkConnection& connection);

    bool listening() const { return transport_ != nullptr && transport_->listening(); }
    std::uint16_t listeningPort() const { return transport_ ? transport_->port() : 0; }
    platform::ServerTransport* transport() { return transport_.get(); }

    // --- State, in the order the server declares it.

    std::vector<platform::ConnectionId> m_connections;
    std::vector<NetworkConnection> m_connectionDetailes;
    protocol::ServerData serverData;
    /// The settings only the server reads (SMS service, the code-6 switch).
    ServerSettings serverSettings;

    // Links to the other server components, set when the server scene is assembled.
    Mongo* db = nullptr;
    DataSenderToClient* dataSenderToClient = nullptr;
    ServerRoomManager* serverRoomManager = nullptr;
    HandleUIFunction* handleUIFunction = nullptr;

    int canPlay = 0;      // 1 = matchmaking open
    int chanceBot = 0;    // one chance in chanceBot per tick of seating a bot
    std::string canRate;  // copied from the server information; nothing reads it
    int canNotifBack = 0;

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
    void handleData(const platform::NetworkEvent& event, const NetworkConnection& connection);
    void runDisconnectSteps(const NetworkConnection& connection);
    void removeConnectionAt(std::size_t index);
    void sendOn(platform::Channel channel, const Net_Message& message,
                const NetworkConnection& connection);
    /// The dispatch table is built from one function per area, each in its own file
    /// (dispatch_<area>.cpp), so that every area keeps its routing beside its handlers.
    void buildDispatchTable();
    void addRow(std::int32_t code, Handler handler);
    void addConnectionRows();  // 1, 59
    void addVersionRows();     // 2, 55
    void addLoginRows();       // 3, 4, 5, 6, 7, 47
    void addCoinShopRows();    // 21, 22, 23, 41, 44, 48, 49, 52
    void addRoomRows();        // 9, 12, 74, 76, 89
    void addFriendRows();      // 69, 70, 71, 72, 79, 92
    void addPartyRows();       // 37, 38, 80, 81, 82, 84, 86, 87
    void runShutdownSteps();
    /// The session check of the dispatcher (dispatcher.cpp): false when the request
    /// names a sender's user id that is not the account bound to `connection`.
    bool speaksForItsOwnAccount(const Net_Message& message, const NetworkConnection& connection);
    /// The end of every successful login: the session is bound to the account and the
    /// account push (which ends with the return check) starts.
    void completeLogin(const std::string& accountId, const NetworkConnection& connection);

    std::unique_ptr<platform::ServerTransport> transport_;
    std::unordered_map<std::int32_t, Handler> dispatchTable_;
    std::unordered_map<platform::ConnectionId, ConnectionSession> sessions_;
    bool isInstance_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace server
