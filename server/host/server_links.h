// `ServerLinks`: how the server's components reach one another.
//
// One bundle of references, made once when the server scene is assembled and alive
// for the server's whole life; every component gets it by reference. No link is
// optional, so no handler checks whether a sibling is there.
//
// The components sit in higher layers: here they are only declared, and a layer
// uses the members whose complete types it may include (services reach the host,
// the storage and the lobby; the core reaches everything).
#pragma once

#include "server/host/layer.h"

#include <memory>

#include "platform/transport.h"
#include "protocol/server_data.h"
#include "server/host/server_settings.h"
#include "server/store/document_store.h"

namespace engine {
class Scene;
}

class Mongo;

namespace server {

class ServerHost;
class ServerCode;
class DataSenderToClient;
class HandleUIFunction;
class HandleGameFunction;
class AI;
class ServerRoomManager;
class M_serverHandlerManagment;
class AdminRoomHandlers;

struct ServerLinks {
    /// Adds every server component to `scene`, each given this bundle, and links them
    /// (defined with the scene's assembly, server/core/server_scene.cpp). A component
    /// may use its links from its first frame on, not in its constructor or awake().
    /// `store`: the storage's backend (none = the SQLite file named by the settings).
    ServerLinks(engine::Scene& scene, const protocol::ServerData& serverData,
                std::unique_ptr<platform::ServerTransport> transport,
                const ServerSettings& settings, std::unique_ptr<store::DocumentStore> store);
    ServerLinks(const ServerLinks&) = delete;
    ServerLinks& operator=(const ServerLinks&) = delete;

    // In the order the components are made (storage first: it opens the database in
    // its awake(), before anything can ask it).
    Mongo& db;
    DataSenderToClient& dataSenderToClient;
    ServerRoomManager& serverRoomManager;
    HandleUIFunction& handleUIFunction;
    HandleGameFunction& handleGameFunction;
    /// The computer-controlled players.
    AI& aI;
    ServerCode& serverCode;
    /// The connections and the sends (the server component itself, seen from below).
    ServerHost& host;
    /// The administrators' console: its token check and the codes on stored data.
    M_serverHandlerManagment& admin;
    /// The console's codes on the live rooms.
    AdminRoomHandlers& roomAdmin;
};

}  // namespace server
