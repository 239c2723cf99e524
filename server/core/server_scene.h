// Assembling the server scene: the components of the server and their links.
#pragma once

#include "server/core/layer.h"

#include <memory>

#include "platform/transport.h"
#include "protocol/server_data.h"
#include "server/host/server_settings.h"
#include "server/store/document_store.h"

namespace engine {
class Scene;
}

namespace server {

class ServerCode;

/// Adds the server's components to `scene` and links them. Returns the host component.
/// `settings`: what only the server reads (the SMS service, the code-6 switch); the
/// defaults send no SMS and refuse code 6. `store`: the storage's backend; none = the
/// SQLite file named by `serverData`.
ServerCode& AssembleServerScene(engine::Scene& scene, const protocol::ServerData& serverData,
                                std::unique_ptr<platform::ServerTransport> transport,
                                const ServerSettings& settings = {},
                                std::unique_ptr<store::DocumentStore> store = nullptr);

}  // namespace server
