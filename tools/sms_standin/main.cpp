// The SMS stand-in as a program: shows every login code the local server sends.
//
//   cg_sms_standin [--port N] [--key KEY] [--fail-with STATUS]
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/sms_standin/sms_standin.h"

namespace {
std::atomic<bool> stopRequested{false};
void requestStop(int) {
    stopRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    long port = 7780;
    std::string key;
    int failWith = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--port")
            port = std::strtol(argv[i + 1], nullptr, 10);
        else if (arg == "--key")
            key = argv[i + 1];
        else if (arg == "--fail-with")
            failWith = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr,
                         "usage: cg_sms_standin [--port N] [--key KEY] [--fail-with STATUS]\n");
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "--port takes 0 to 65535\n");
        return 2;
    }
    tools::SmsStandin standin(key);
    if (!standin.bind(static_cast<std::uint16_t>(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%ld\n", port);
        return 1;
    }
    if (failWith != 0)
        standin.answerWith(failWith);
    standin.setConsoleEcho(true);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("SMS stand-in at %s\n", standin.address().c_str());
    std::fflush(stdout);
    standin.serve(stopRequested);
    return 0;
}
