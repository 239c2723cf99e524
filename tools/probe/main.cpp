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
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/server_data.h"
#include "tools/wire_client/wire_client.h"

namespace {

constexpr int kExitFailure = 2;
constexpr std::int32_t kServerTimeCode = 20;
constexpr std::int32_t kErrorReportCode = 60;
constexpr const char* kDefaultPassPhraseVariable = "CARDGAME_PASS_PHRASE";

struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7777;
    bool portGiven = false;
    std::string passPhraseVariable = kDefaultPassPhraseVariable;
    std::string configFile;
    int timeoutMs = 1500;
    std::vector<protocol::Net_Message> envelopes;
};

void printUsage() {
    std::cerr
        << "usage: cg_probe [--host H] [--port N] [--pass-phrase-env VAR | --config FILE]\n"
           "                [--timeout-ms N] ENVELOPE...\n"
           "  ENVELOPE  one JSON envelope, e.g. '{\"oprator\":59,\"handler\":0,\"data\":\"17\"}'\n"
           "  the pass phrase comes from $"
        << kDefaultPassPhraseVariable
        << " unless --pass-phrase-env or --config (key \"passPhrase\") says otherwise\n";
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text, Number lowest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest) {
        return std::nullopt;
    }
    return value;
}

/// The options, or nothing after printing what is wrong.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    bool hasVariable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool isOption = argument.starts_with("--");
        if (isOption && i + 1 >= argc) {
            std::cerr << "cg_probe: " << argument << " needs a value\n";
            return std::nullopt;
        }
        if (argument == "--host") {
            options.host = argv[++i];
        } else if (argument == "--port") {
            const auto port = parseNumber<std::uint16_t>(argv[++i], 1);
            if (!port) {
                std::cerr << "cg_probe: bad port: " << argv[i] << "\n";
                return std::nullopt;
            }
            options.port = *port;
            options.portGiven = true;
        } else if (argument == "--timeout-ms") {
            const auto timeout = parseNumber<int>(argv[++i], 1);
            if (!timeout) {
                std::cerr << "cg_probe: bad time-out: " << argv[i] << "\n";
                return std::nullopt;
            }
            options.timeoutMs = *timeout;
        } else if (argument == "--pass-phrase-env") {
            options.passPhraseVariable = argv[++i];
            hasVariable = true;
        } else if (argument == "--config") {
            options.configFile = argv[++i];
        } else if (isOption) {
            std::cerr << "cg_probe: unknown option " << argument << "\n";
            return std::nullopt;
        } else {
            auto envelope = protocol::ReadEnvelope(argument);
            if (!envelope) {
                std::cerr << "cg_probe: not an envelope: " << argument << "\n";
                return std::nullopt;
            }
            options.envelopes.push_back(std::move(*envelope));
        }
    }
    if (hasVariable && !options.configFile.empty()) {
        std::cerr << "cg_probe: give --pass-phrase-env or --config, not both\n";
        return std::nullopt;
    }
    if (options.envelopes.empty()) {
        std::cerr << "cg_probe: no envelope to send\n";
        return std::nullopt;
    }
    return options;
}

/// The pass phrase from the settings file or the environment; nothing (after
/// saying where it was looked for) when it is missing. The phrase itself is never printed.
/// With a settings file, its port is the default too.
std::optional<std::string> readPassPhrase(Options& options) {
    if (options.configFile.empty()) {
        const char* value = std::getenv(options.passPhraseVariable.c_str());
        if (value == nullptr) {
            std::cerr << "cg_probe: no pass phrase: $" << options.passPhraseVariable
                      << " is not set\n";
            return std::nullopt;
        }
        return std::string(value);
    }
    std::string error;
    const auto settings = protocol::LoadServerData(options.configFile, error);
    if (!settings) {
        std::cerr << "cg_probe: " << error << "\n";
        return std::nullopt;
    }
    if (settings->passPhrase.empty()) {
        std::cerr << "cg_probe: settings file " << options.configFile
                  << " has no \"passPhrase\" text\n";
        return std::nullopt;
    }
    if (!options.portGiven)
        options.port = settings->serverPort;
    return settings->passPhrase;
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
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        printUsage();
        return kExitFailure;
    }
    const std::optional<std::string> passPhrase = readPassPhrase(*options);
    if (!passPhrase) {
        return kExitFailure;
    }
    protocol::data::SetPassPhrase(*passPhrase);

    platform::EnetClientTransport transport;
    tools::WireClient client(transport);
    if (!client.connect(options->host, options->port)) {
        std::cerr << "cg_probe: cannot start connecting to " << options->host << ":"
                  << options->port << " (unknown host?)\n";
        return kExitFailure;
    }
    if (!client.waitConnected(options->timeoutMs)) {
        std::cerr << "cg_probe: no connection to " << options->host << ":" << options->port
                  << " within " << options->timeoutMs << " ms\n";
        return kExitFailure;
    }
    for (const protocol::Net_Message& envelope : options->envelopes) {
        if (!sendAsThePlayerClientDoes(client, envelope)) {
            std::cerr << "cg_probe: the transport refused " << protocol::WriteEnvelope(envelope)
                      << "\n";
        }
    }
    const auto anything = [](const protocol::Net_Message&) { return true; };
    while (const auto reply = client.waitFor(anything, options->timeoutMs)) {
        std::cout << protocol::WriteEnvelope(*reply) << std::endl;
    }
    if (client.undecodable() > 0) {
        std::cerr << "cg_probe: " << client.undecodable()
                  << " replies could not be deciphered (wrong pass phrase?)\n";
    }
    client.disconnect();
    return 0;
}
