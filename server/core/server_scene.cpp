#include "server/core/server_scene.h"

#include "engine/scene.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/handle_ui/handle_ui_function.h"
#include "server/services/mongo/mongo.h"

namespace server {

ServerCode& AssembleServerScene(engine::Scene& scene, const protocol::ServerData& serverData,
                                std::unique_ptr<platform::ServerTransport> transport,
                                const ServerSettings& settings) {
    // Storage first: it opens the database in its awake(), before anything can ask it.
    auto& db = scene.add<Mongo>(serverData);
    auto& sender = scene.add<DataSenderToClient>();
    auto& rooms = scene.add<ServerRoomManager>(serverData);
    auto& lobby = scene.add<HandleUIFunction>();
    auto& host = scene.add<ServerCode>(serverData, std::move(transport));
    host.db = &db;
    host.dataSenderToClient = &sender;
    host.serverRoomManager = &rooms;
    host.handleUIFunction = &lobby;
    host.serverSettings = settings;
    sender.server = &host;
    sender.db = &db;
    db.serverCode = &host;
    rooms.serverCode = &host;
    lobby.server = &host;
    lobby.db = &db;
    lobby.dataSenderToClient = &sender;
    // The server's parts live exactly as long as the host, so that its shutdown steps
    // still find the store (every onDestroy of one batch runs before any is deleted).
    db.dontDestroyOnLoad();
    sender.dontDestroyOnLoad();
    rooms.dontDestroyOnLoad();
    lobby.dontDestroyOnLoad();
    return host;
}

}  // namespace server
