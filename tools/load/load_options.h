// The load tool's command line:
//
//   cg_load --scenario accounts|login|echo|join [--connections N] [--rate R]
//           [--seconds S] [--threads T] [--host H] [--port N] [--config FILE]
//           [--server-pid PID] [--sms-port N] [--out FILE] ...
//
// The tool runs N connections (spread over loopback addresses from --first-address
// on, --per-address each, so a per-address cap on the server is not hit); each one
// connects when its first request is due and sends it on its Connect event, as a
// player's client does. Then:
//   accounts  each connection makes one account through the SMS login (3, 4, 7),
//             its code read from the SMS stand-in the tool runs itself
//   login     each connection logs into its account (5) at R a second until the
//             third push part, then all stay connected and idle for S seconds
//   echo      the connections log in (at --connect-rate), then together send R
//             connection tests (59) a second for S s
//   join      each connection logs in (at --connect-rate), then asks for a room (9)
//             at R a second and waits for its room id (10) and the start (13), at
//             most S s
// A probe connection logs into account N (one past the run's last, so make N + 1
// accounts) and measures its round trips throughout.
// Account k has the phone 0912 followed by k in seven digits and the device id
// "load-device-k", so the accounts one run makes are the ones the next logs into.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace tools::load {

enum class Scenario { Accounts, Login, Echo, Join };

struct LoadOptions {
    Scenario scenario = Scenario::Echo;
    std::string host = "127.0.0.1";
    std::uint16_t port = 7777;
    std::string configFile;  // the pass phrase's source; else the environment
    std::string passPhraseVariable = "CARDGAME_PASS_PHRASE";
    int connections = 100;
    double rate = 100;    // the scenario's requests a second, all connections together
    double seconds = 10;  // echo: how long; login: the idle hold; join: the wait for 13
    int threads = 4;
    std::string firstAddress = "127.0.0.2";
    int perAddress = 64;
    double connectRate = 2000;  // new connections a second
    int firstAccount = 0;
    int echoBytes = 440;  // the test text's length: 440 gives 640-byte enciphered replies
    int typeId = 0;       // the room type joined
    std::uint16_t smsPort = 7781;
    int serverPid = 0;  // 0: no CPU or memory figures
    double timeoutSeconds = 30;
    std::string out;  // a file the JSON line is appended to
};

void DescribeLoadOptions(CLI::App& app, LoadOptions& options);

const char* ScenarioName(Scenario scenario);

}  // namespace tools::load
