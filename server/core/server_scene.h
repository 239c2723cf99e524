// Assembling the server scene: the components of the server and their links.
#pragma once

#include <memory>

#include "platform/transport.h"
#include "protocol/server_data.h"

namespace engine {
class Scene;
}

namespace server {

class ServerCode;

/// Adds the server's components to `scene` and links them. Returns the host component.
ServerCode& AssembleServerScene(engine::Scene& scene, const protocol::ServerData& serverData,
                                std::unique_ptr<platform::ServerTransport> transport);

}  // namespace server
