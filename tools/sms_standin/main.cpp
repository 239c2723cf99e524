// The SMS stand-in as a program: shows every login code the local server sends.
//
//   cg_sms_standin [--port N] [--key KEY] [--fail-with STATUS]
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "tools/command_line/command_line.h"
#include "tools/sms_standin/sms_standin.h"
#include "tools/sms_standin/standin_options.h"

namespace {
// Set by the signal handler and polled by serve(); it is atomic because the handler may interrupt
// the loop at any point.
std::atomic<bool> stopRequested{false};
void requestStop(int) {
    stopRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    tools::StandinOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cg_sms_standin",
                                                      &tools::DescribeStandinOptions, options))
        return *exitCode;
    tools::SmsStandin standin(options.key);
    // Binding comes before address() and serve(): the address printed below contains the port that
    // bind() stores.
    if (!standin.bind(options.port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", unsigned{options.port});
        return 1;
    }
    if (options.failWith != 0)
        standin.answerWith(options.failWith);
    standin.setConsoleEcho(true);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("SMS stand-in at %s\n", standin.address().c_str());
    // serve() blocks, and a piped stdout is normally fully buffered, so without the flush a script
    // waiting for the address would not see it.
    std::fflush(stdout);
    standin.serve(stopRequested);
    return 0;
}
