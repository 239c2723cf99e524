/*
 * Declares the probe's options on a CLI11 app, each bound to a field of ProbeOptions, so parsing
 * fills the struct directly and the values already in it serve as defaults. Envelope arguments are
 * converted during parsing, so a malformed one is a command-line error raised before the program
 * connects.
 */
#include "tools/probe/probe_options.h"

#include <limits>

#include "protocol/envelope.h"
#include "tools/command_line/command_line.h"

namespace tools {

void DescribeProbeOptions(CLI::App& app, ProbeOptions& options) {
    app.description("Sends envelopes to a running server and prints the deciphered replies.");
    app.add_option("--host", options.host, "the server's address")->capture_default_str();
    // The each() callback runs only for a supplied value, so --port 7777 sets portGiven although
    // it equals the default, and a settings file's port then does not replace it.
    app.add_option("--port", options.port, "the server's UDP port")
        ->type_name("PORT")
        ->check(command_line::PortNumber())
        ->each([&options](const std::string&) { options.portGiven = true; })
        ->capture_default_str();
    auto* variable = app.add_option("--pass-phrase-env", options.passPhraseVariable,
                                    "the environment variable that holds the pass phrase")
                         ->type_name("VAR")
                         ->capture_default_str();
    app.add_option("--config", options.configFile,
                   "the settings file to take the pass phrase and port from")
        ->type_name("FILE")
        ->excludes(variable);
    app.add_option("--timeout-ms", options.timeoutMs,
                   "how long to wait for the connection, and for each further reply")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    app.add_option_function<std::vector<std::string>>(
           "ENVELOPE",
           [&options](const std::vector<std::string>& texts) {
               // Argument order becomes sending order; the first unreadable text throws and ends
               // the parse.
               for (const std::string& text : texts) {
                   auto envelope = protocol::ReadEnvelope(text);
                   if (!envelope)
                       throw CLI::ValidationError("ENVELOPE", "not an envelope: " + text);
                   options.envelopes.push_back(std::move(*envelope));
               }
           },
           "one JSON envelope per argument, sent in order")
        ->required();
}

}  // namespace tools
