// The SMS stand-in program's command line:
//
//   cg_sms_standin [--port N] [--key KEY] [--fail-with STATUS]
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace tools {

struct StandinOptions {
    std::uint16_t port = 7780;
    std::string key;   // empty: any key is taken
    int failWith = 0;  // 0: answer 200
};

void DescribeStandinOptions(CLI::App& app, StandinOptions& options);

}  // namespace tools
