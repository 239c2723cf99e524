#include "tools/sms_standin/standin_options.h"

#include "tools/command_line/command_line.h"

namespace tools {

void DescribeStandinOptions(CLI::App& app, StandinOptions& options) {
    app.description("Stands in for the SMS web service on 127.0.0.1 and shows every code sent.");
    app.add_option("--port", options.port, "the TCP port to listen on")
        ->type_name("PORT")
        ->check(command_line::PortNumber())
        ->capture_default_str();
    app.add_option("--key", options.key, "the API key to require (none: any key)");
    // The range check applies only to a supplied value: the default 0 cannot be typed, only left
    // in place.
    app.add_option("--fail-with", options.failWith, "answer every request with this HTTP status")
        ->type_name("STATUS")
        ->check(CLI::Range(100, 599));
}

}  // namespace tools
