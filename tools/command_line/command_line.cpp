#include "tools/command_line/command_line.h"

#include <algorithm>
#include <limits>

namespace command_line {

std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

std::optional<int> Parse(CLI::App& app, std::vector<std::string> arguments, std::ostream& out,
                         std::ostream& err) {
    // CLI11 takes the arguments last first, and consumes them.
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 numbers its errors from 100 up; a shell script only needs to know
        // the line was refused.
        err << app.get_name() << ": " << error.what() << "\n"
            << "Run with --help for the options.\n";
        return kBadCommandLine;
    }
}

const CLI::Validator& PortNumber() {
    static const CLI::Validator port = CLI::Range(1, 65535).description("1 to 65535");
    return port;
}

const CLI::Validator& Seconds() {
    static const CLI::Validator seconds =
        CLI::Range(0.0, std::numeric_limits<double>::max()).description("0 or more");
    return seconds;
}

}  // namespace command_line
