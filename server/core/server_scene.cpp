#include "server/core/server_scene.h"

#include "engine/scene.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/server_code.h"

namespace server {

ServerCode& AssembleServerScene(engine::Scene& scene, const protocol::ServerData& serverData,
                                std::unique_ptr<platform::ServerTransport> transport) {
    auto& sender = scene.add<DataSenderToClient>();
    auto& host = scene.add<ServerCode>(serverData, std::move(transport));
    host.dataSenderToClient = &sender;
    sender.server = &host;
    return host;
}

}  // namespace server
