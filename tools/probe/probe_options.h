// The probe's command line:
//
//   cg_probe [--host H] [--port N] [--pass-phrase-env VAR | --config FILE]
//            [--timeout-ms N] ENVELOPE...
//
// Each ENVELOPE is one JSON envelope text, e.g. '{"oprator":59,"handler":0,"data":"17"}'.
// The pass phrase comes from $CARDGAME_PASS_PHRASE unless --pass-phrase-env or --config
// (key "passPhrase") says otherwise; with --config the file's port is the default too.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/net_message.h"

namespace tools {

struct ProbeOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7777;
    bool portGiven = false;
    std::string passPhraseVariable = "CARDGAME_PASS_PHRASE";
    std::string configFile;
    int timeoutMs = 1500;
    std::vector<protocol::Net_Message> envelopes;
};

void DescribeProbeOptions(CLI::App& app, ProbeOptions& options);

}  // namespace tools
