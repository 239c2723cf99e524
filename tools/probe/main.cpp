// cg_probe: sends envelopes to a running server and prints the deciphered replies.
//
//   cg_probe [--host H] [--port N] [--pass-phrase-env VAR | --config FILE]
//            [--timeout-ms N] ENVELOPE...
//
// Each ENVELOPE is one JSON envelope text, e.g. '{"oprator":59,"handler":0,"data":"17"}'.
// They go out in order, each the way the player client sends its code (the
// server-time request on the unreliable channel, the error report at 4093 bytes,
// everything else reliable at 509). Every reply is printed as one JSON text per
// line until none has arrived for the time-out. Exit 0 then; exit 2 for bad
// arguments, a missing pass phrase or no connection within the time-out.
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/server_data.h"
#include "tools/command_line/command_line.h"
#include "tools/probe/probe_options.h"
#include "tools/wire_client/pass_phrase.h"
#include "tools/wire_client/wire_client.h"

namespace {

constexpr int kExitFailure = 2;
constexpr std::int32_t kServerTimeCode = 20;
constexpr std::int32_t kErrorReportCode = 60;

/// The pass phrase; with a settings file, its port is the default too.
std::optional<std::string> readPassPhrase(tools::ProbeOptions& options) {
    std::optional<protocol::ServerData> settings;
    auto phrase = tools::ReadPassPhrase({options.configFile, options.passPhraseVariable},
                                        "cg_probe", std::cerr, &settings);
    if (phrase && settings && !options.portGiven)
        options.port = settings->serverPort;
    return phrase;
}

bool sendAsThePlayerClientDoes(tools::WireClient& client, const protocol::Net_Message& message) {
    if (message.oprator == kServerTimeCode) {
        return client.sendUnreliable(message);
    }
    if (message.oprator == kErrorReportCode) {
        return client.send(message, protocol::kCapacity4096Limit);
    }
    return client.send(message);
}

}  // namespace

int main(int argc, char** argv) {
    tools::ProbeOptions options;
    if (const auto exitCode =
            command_line::ParseMain(argc, argv, "cg_probe", &tools::DescribeProbeOptions, options))
        return *exitCode;
    const std::optional<std::string> passPhrase = readPassPhrase(options);
    if (!passPhrase) {
        return kExitFailure;
    }
    protocol::data::SetPassPhrase(*passPhrase);

    platform::EnetClientTransport transport;
    tools::WireClient client(transport);
    if (!client.connect(options.host, options.port)) {
        std::cerr << "cg_probe: cannot start connecting to " << options.host << ":" << options.port
                  << " (unknown host?)\n";
        return kExitFailure;
    }
    if (!client.waitConnected(options.timeoutMs)) {
        std::cerr << "cg_probe: no connection to " << options.host << ":" << options.port
                  << " within " << options.timeoutMs << " ms\n";
        return kExitFailure;
    }
    for (const protocol::Net_Message& envelope : options.envelopes) {
        if (!sendAsThePlayerClientDoes(client, envelope)) {
            std::cerr << "cg_probe: the transport refused " << protocol::WriteEnvelope(envelope)
                      << "\n";
        }
    }
    const auto anything = [](const protocol::Net_Message&) { return true; };
    while (const auto reply = client.waitFor(anything, options.timeoutMs)) {
        std::cout << protocol::WriteEnvelope(*reply) << std::endl;
    }
    if (client.undecodable() > 0) {
        std::cerr << "cg_probe: " << client.undecodable()
                  << " replies could not be deciphered (wrong pass phrase?)\n";
    }
    client.disconnect();
    return 0;
}
