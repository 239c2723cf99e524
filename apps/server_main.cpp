// The game server executable.
//
//   cardgame_server [--config FILE] [--port N] [--data DIR]
//
// Serves until SIGINT or SIGTERM, then runs the shutdown steps and exits 0.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "protocol/server_data.h"
#include "server/core/request_fields.h"
#include "server/core/server_code.h"
#include "server/core/server_scene.h"
#include "server/core/server_settings.h"
#include "server/services/mongo/mongo.h"

namespace {

std::atomic<bool> stopRequested{false};

void requestStop(int) {
    stopRequested.store(true);
}

int usage(const char* message) {
    std::fprintf(stderr, "%s\nusage: cardgame_server [--config FILE] [--port N] [--data DIR]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string configPath = "config/local.json";
    std::optional<std::uint16_t> port;
    std::optional<std::string> dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return usage("missing value after an option");
        const std::string_view value = argv[++i];
        if (arg == "--config") {
            configPath = value;
        } else if (arg == "--port") {
            const auto n = server::ParseInteger(value);
            if (!n || *n < 0 || *n > 65535)
                return usage("--port takes a number from 0 to 65535");
            port = static_cast<std::uint16_t>(*n);
        } else if (arg == "--data") {
            dataDir = value;
        } else {
            return usage("unknown option");
        }
    }

    std::string error;
    auto settings = protocol::LoadServerData(configPath, error);
    if (!settings) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const auto serverSettings = server::LoadServerSettings(configPath, error);
    if (!serverSettings) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!serverSettings->sms.complete()) {
        std::fprintf(stderr,
                     "the SMS service is not set (smsAddress, smsKey, smsTemplateId, smsSender): "
                     "code requests are answered -1\n");
    }
    if (port)
        settings->serverPort = *port;
    if (dataDir)
        settings->dataDir = *dataDir;
    if (settings->passPhrase.empty()) {
        std::fprintf(
            stderr, "no pass phrase: set \"passPhrase\" in the settings or CARDGAME_PASS_PHRASE\n");
        return 2;
    }
    protocol::data::SetPassPhrase(settings->passPhrase);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGPIPE, SIG_IGN);

    int status = 0;
    {
        engine::Engine engine;
        server::ServerCode* host = nullptr;
        engine.registerScene("Server", [&](engine::Scene& scene) {
            auto transport = std::make_unique<platform::EnetServerTransport>(
                32, static_cast<std::size_t>(settings->ccu > 0 ? settings->ccu : 0));
            host = &server::AssembleServerScene(scene, *settings, std::move(transport),
                                                *serverSettings);
        });
        engine.loadScene("Server");
        if (host == nullptr || host->db == nullptr || !host->db->isOpen()) {
            // Nothing can be served without the store; the reason was logged when it failed.
            return 1;
        }
        if (!host->listening()) {
            std::fprintf(stderr, "cannot listen on UDP port %u\n", unsigned{settings->serverPort});
            status = 1;
        } else {
            std::fprintf(stderr, "listening on UDP port %u\n", unsigned{host->listeningPort()});
        }
        engine.runUntil([] { return stopRequested.load(); });
    }
    return status;
}
