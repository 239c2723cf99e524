// Creation, first frame and shutdown of the server component.
#include "server/core/server_code.h"

#include <exception>

#include "engine/engine.h"
#include "engine/log.h"
#include "server/services/mongo/mongo.h"

namespace server {

ServerCode::ServerCode(protocol::ServerData data,
                       std::unique_ptr<platform::ServerTransport> transport)
    : serverData(std::move(data)), transport_(std::move(transport)) {}

ServerCode::~ServerCode() = default;

void ServerCode::awake() {
    engine().setTargetFrameRate(1000);
    if (!claimInstance(this)) {
        // A second server object: it opens no transport and runs no shutdown steps.
        transport_.reset();
        return;
    }
    isInstance_ = true;
    buildDispatchTable();
    if (transport_)
        transport_->listen(serverData.serverPort);
    const auto capacity = static_cast<std::size_t>(serverData.ccu > 0 ? serverData.ccu : 0);
    m_connections.reserve(capacity);
    m_connectionDetailes.reserve(capacity);
}

void ServerCode::update() {
    if (!isInstance_)
        return;
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        runFirstFrameStep();
    }
    runNetworkLoop();
}

void ServerCode::runFirstFrameStep() {
    engine::logLine("server Start");
    if (db != nullptr && db->isOpen())
        db->syncData();  // the live switches and the shop caches
}

void ServerCode::onDestroy() {
    if (!isInstance_)
        return;
    runShutdownSteps();
}

void ServerCode::runShutdownSteps() {
    if (db != nullptr && db->isOpen()) {
        try {
            db->DisconnectNCUsers();
        } catch (const std::exception& failure) {
            engine::logLine(std::string("shutdown steps failed: ") + failure.what());
        }
    }
    transport_.reset();
    m_connections.clear();
    m_connectionDetailes.clear();
    sessions_.clear();
}

NetworkConnection ServerCode::ConnectionOf(std::int64_t internalId) const {
    if (internalId <= 0)
        return {};
    for (const auto& connection : m_connectionDetailes) {
        if (static_cast<std::int64_t>(connection.internalId) == internalId)
            return connection;
    }
    return {};
}

ConnectionSession* ServerCode::SessionOf(const NetworkConnection& connection) {
    auto it = sessions_.find(connection.internalId);
    return it == sessions_.end() ? nullptr : &it->second;
}

}  // namespace server
