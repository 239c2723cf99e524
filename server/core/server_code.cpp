// Creation, first frame and shutdown of the server component.
#include "server/core/server_code.h"

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "server/core/dispatch_rows.h"
#include "server/services/storage/mongo.h"

namespace server {

ServerCode::ServerCode(ServerLinks& serverLinks, protocol::ServerData data,
                       std::unique_ptr<platform::ServerTransport> transport)
    : ServerHost(std::move(data), std::move(transport)), links(serverLinks) {}

ServerCode::~ServerCode() = default;

void ServerCode::awake() {
    engine().setTargetFrameRate(1000);
    if (!claimInstance(this)) {
        // A second server object: it opens no transport and runs no shutdown steps.
        transport_.reset();
        return;
    }
    isInstance_ = true;
    if (transport_) {
        transport_->listen(serverData.serverPort);
        // The transport holds at most its own ceiling (ENet's is 4,095): a larger
        // capacity would otherwise be held to it without a word.
        if (serverData.ccu > 0 && transport_->capacity() < static_cast<std::size_t>(serverData.ccu))
            engine::logLine("ccu " + std::to_string(serverData.ccu) +
                            " is more than the transport holds: at most " +
                            std::to_string(transport_->capacity()) + " connections");
    }
    // Between frames the loop waits on the network: what the frame queued leaves at
    // once, and a request arriving early starts the next frame early.
    engine().setFrameWait([this](std::chrono::nanoseconds timeout) { waitBetweenFrames(timeout); });
    const auto capacity = static_cast<std::size_t>(serverData.ccu > 0 ? serverData.ccu : 0);
    m_connections.reserve(capacity);
    m_connectionDetailes.reserve(capacity);
}

void ServerCode::waitBetweenFrames(std::chrono::nanoseconds timeout) {
    if (!transport_)
        return;
    if (frameReport_) {
        transport_->flush();
        if (auto line = frameReport_->frameEnded(frameClock().now(), frameClock().elapsedInFrame()))
            engine::logLine(*line);
    }
    transport_->flushAndWait(timeout);
}

void ServerCode::start() {
    // Here rather than in awake(): the rows bind the other components, and the links
    // are complete only once the whole scene has been assembled.
    if (isInstance_)
        CollectDispatchRows(dispatchTable_, links);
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
    if (links.db.isOpen())
        links.db.syncData();  // the live switches and the shop caches
}

void ServerCode::onDestroy() {
    if (!isInstance_)
        return;
    runShutdownSteps();
}

void ServerCode::runShutdownSteps() {
    if (links.db.isOpen()) {
        try {
            links.db.DisconnectNCUsers();
        } catch (const std::exception& failure) {
            engine::logLine(std::string("shutdown steps failed: ") + failure.what());
        }
    }
    engine().setFrameWait({});
    transport_.reset();
    CloseAllConnections();
}

void ServerCode::onGet_DataFromClient(std::string_view text, const NetworkConnection& connection) {
    dispatchTable_.Dispatch(text, connection, *this);
}

}  // namespace server
