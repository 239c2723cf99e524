/*
 * Declares the load tool's command line on a CLI11 app and ties each option to a field of
 * LoadOptions. Parsing happens later and writes straight into that object, so it must outlive the
 * parse. Defaults shown in the help are read from the object while the options are being
 * described, so any changed default has to be set before that. Range checks refuse values that
 * later arithmetic could not take, such as a zero divisor.
 */
#include "tools/load/load_options.h"

#include <limits>
#include <map>

#include "tools/command_line/command_line.h"

namespace tools::load {

const char* ScenarioName(Scenario scenario) {
    switch (scenario) {
        case Scenario::Accounts:
            return "accounts";
        case Scenario::Login:
            return "login";
        case Scenario::Echo:
            return "echo";
        case Scenario::Join:
            return "join";
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new scenario lacks a name.
    return "?";
}

void DescribeLoadOptions(CLI::App& app, LoadOptions& options) {
    app.description("Puts a running server under load over ENet and reports rates and latencies.");
    // These spellings match ScenarioName's, and a new scenario has to be added in both places.
    const std::map<std::string, Scenario> scenarios = {{"accounts", Scenario::Accounts},
                                                       {"login", Scenario::Login},
                                                       {"echo", Scenario::Echo},
                                                       {"join", Scenario::Join}};
    // The transformer turns the name into its enum value, ignoring case, and refuses names that
    // are not in the map. The option is required, so the field's initial value never decides the
    // scenario of a parsed line.
    app.add_option("--scenario", options.scenario, "accounts, login, echo or join")
        ->transform(CLI::CheckedTransformer(scenarios, CLI::ignore_case))
        ->required();
    app.add_option("--host", options.host, "the server's address")->capture_default_str();
    app.add_option("--port", options.port, "the server's UDP port")
        ->type_name("PORT")
        ->check(command_line::PortNumber())
        ->capture_default_str();
    // The option is kept in a variable so that --config can exclude it: a line that gives both is
    // refused.
    auto* variable = app.add_option("--pass-phrase-env", options.passPhraseVariable,
                                    "the environment variable that holds the pass phrase")
                         ->type_name("VAR");
    app.add_option("--config", options.configFile, "the settings file with the pass phrase")
        ->type_name("FILE")
        ->excludes(variable);
    const auto atLeastOne = CLI::Range(1, 1 << 20);
    // Rates are divisors when request times and deadlines are worked out, so zero is kept out by a
    // small positive minimum.
    const auto positive = CLI::Range(0.001, std::numeric_limits<double>::max());
    app.add_option("--connections", options.connections, "connections opened")
        ->check(atLeastOne)
        ->capture_default_str();
    app.add_option("--rate", options.rate, "the scenario's requests a second")
        ->check(positive)
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "echo: its length; login: the hold; join: wait")
        ->check(command_line::Seconds())
        ->capture_default_str();
    // RunPhase deals connections out modulo its thread count, which therefore has to be at least
    // 1.
    app.add_option("--threads", options.threads, "threads the connections are spread over")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--first-address", options.firstAddress, "the first loopback source address")
        ->capture_default_str();
    // SourceAddress divides by this number, so it cannot be zero.
    app.add_option("--per-address", options.perAddress, "connections from one source address")
        ->check(atLeastOne)
        ->capture_default_str();
    app.add_option("--connect-rate", options.connectRate,
                   "connections opened and logged in a second before echo and join")
        ->check(positive)
        ->capture_default_str();
    // The upper bound stays below 10,000,000, where an account number would no longer fit the
    // seven digits of its phone.
    app.add_option("--first-account", options.firstAccount, "the number of the first account")
        ->check(CLI::Range(0, 9'000'000))
        ->capture_default_str();
    app.add_option("--echo-bytes", options.echoBytes, "the length of each connection test text")
        ->check(CLI::Range(16, 480))
        ->capture_default_str();
    app.add_option("--type", options.typeId, "the room type joined")->capture_default_str();
    app.add_option("--sms-port", options.smsPort, "where the tool's SMS stand-in listens")
        ->type_name("PORT")
        ->check(command_line::PortNumber())
        ->capture_default_str();
    // No default is shown, and 0 cannot be given: it remains the mark for a process that was not
    // named.
    app.add_option("--server-pid", options.serverPid, "the server's process, for CPU and memory")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--timeout", options.timeoutSeconds, "how long one phase may take at most")
        ->check(positive)
        ->capture_default_str();
    app.add_option("--out", options.out, "append the JSON line to FILE")->type_name("FILE");
}

}  // namespace tools::load
