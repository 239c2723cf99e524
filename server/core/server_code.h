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

class Mongo;

namespace server {

class DataSenderToClient;
class HandleUIFunction;
class ServerRoomManager;

/// What the server knows about one open connection beyond the transport.
struct ConnectionSession {
    /// The account bound to the connection by a verified login; empty until then.
    std::optional<std::string> userId;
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
    void runShutdownSteps();

    std::unique_ptr<platform::ServerTransport> transport_;
    std::unordered_map<std::int32_t, Handler> dispatchTable_;
    std::unordered_map<platform::ConnectionId, ConnectionSession> sessions_;
    bool isInstance_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace server
