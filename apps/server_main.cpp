// The game server executable.
//
//   cardgame_server [--config FILE] [--port N] [--data DIR] [--create-bots N]
//                   [--frame-report SECONDS]
//
// Serves until SIGINT or SIGTERM, then runs the shutdown steps and exits 0. With
// --create-bots it makes that many bot accounts in the store and exits.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "apps/options/server_options.h"
#include "engine/engine.h"
#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "protocol/server_data.h"
#include "server/core/bots/bot_names.h"
#include "server/core/server_code.h"
#include "server/core/server_scene.h"
#include "server/host/server_settings.h"
#include "server/services/storage/mongo.h"
#include "tools/command_line/command_line.h"

namespace {

// Global because a signal handler receives no context pointer; the engine loop at the end of main
// polls it, and nothing sets it back to false.
std::atomic<bool> stopRequested{false};

// Only stores the flag, since logging, locking or freeing memory is not allowed in a signal
// handler; the teardown happens in main once the loop has ended.
void requestStop(int) {
    stopRequested.store(true);
}

}  // namespace

int main(int argc, char** argv) {
    apps::ServerOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cardgame_server",
                                                      &apps::DescribeServerOptions, options))
        return *exitCode;

    std::string error;
    auto settings = protocol::LoadServerData(options.configPath, error);
    if (!settings) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const auto serverSettings = server::LoadServerSettings(options.configPath, error);
    if (!serverSettings) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!serverSettings->sms.complete()) {
        std::fprintf(stderr,
                     "the SMS service is not set (smsAddress, smsKey, smsTemplateId, smsSender): "
                     "code requests are answered -1\n");
    }
    // Command line values replace those from the file, and must do so before the scene is
    // assembled from these settings.
    if (options.port)
        settings->serverPort = *options.port;
    if (options.dataDir)
        settings->dataDir = *options.dataDir;
    if (settings->passPhrase.empty()) {
        std::fprintf(
            stderr, "no pass phrase: set \"passPhrase\" in the settings or CARDGAME_PASS_PHRASE\n");
        return 2;
    }
    // Set before the scene exists, so that no message can be enciphered without the phrase.
    protocol::data::SetPassPhrase(settings->passPhrase);

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // Without this, writing to a pipe or socket whose other end has closed would kill the process
    // instead of returning an error.
    std::signal(SIGPIPE, SIG_IGN);

    int status = 0;
    {
        engine::Engine engine;
        server::ServerCode* host = nullptr;
        // The builder captures by reference and fills in host, so it must have run inside
        // loadScene by the time host is tested below. The host is borrowed, not owned.
        engine.registerScene("Server", [&](engine::Scene& scene) {
            // A negative ccu would turn into a huge size_t, so it is passed as 0: -1 gives 0, 200
            // gives 200.
            auto transport = std::make_unique<platform::EnetServerTransport>(
                32, static_cast<std::size_t>(settings->ccu > 0 ? settings->ccu : 0));
            host = &server::AssembleServerScene(scene, *settings, std::move(transport),
                                                *serverSettings);
        });
        engine.loadScene("Server");
        if (host == nullptr || !host->links.db.isOpen()) {
            // Nothing can be served without the store; the reason was logged when it failed.
            return 1;
        }
        if (options.createBots) {
            constexpr int kFirstCounter = 5000;
            // The last counter is first + N - 1: for --create-bots 10 the call gets 5000 and 5009.
            // Every run starts again from 5000.
            const int made = server::CreateFakeUser(host->links.db, engine.random(), kFirstCounter,
                                                    kFirstCounter + *options.createBots - 1);
            std::fprintf(stderr, "%d bot accounts made\n", made);
            return 0;
        }
        if (options.frameReportSeconds)
            host->ReportFrames(*options.frameReportSeconds);
        if (!host->listening()) {
            std::fprintf(stderr, "cannot listen on UDP port %u\n", unsigned{settings->serverPort});
            status = 1;
        } else {
            std::fprintf(stderr, "listening on UDP port %u\n", unsigned{host->listeningPort()});
        }
        // Blocks until the handler has set the flag; the engine is then destroyed at the closing
        // brace, before main returns status.
        engine.runUntil([] { return stopRequested.load(); });
    }
    return status;
}
