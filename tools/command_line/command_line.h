// What every executable of the project does with its command line.
//
// Each program describes its options on a CLI::App (in a function of its own, so that
// tests parse a line without starting the program) and hands the arguments to Parse.
// The rules are the same everywhere: --help prints the options and leaves with 0; an
// unknown option, a missing value or a number out of its range is refused with
// CLI11's message on the error stream and the exit code kBadCommandLine.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace command_line {

inline constexpr int kBadCommandLine = 2;

/// The arguments after the program's name, in order.
std::vector<std::string> Arguments(int argc, char** argv);

/// Parses `arguments` (without the program's name) into the options described on
/// `app`. Nothing when the program may go on; otherwise the exit code to leave with,
/// after the help went to `out` or the reason for refusing to `err`.
std::optional<int> Parse(CLI::App& app, std::vector<std::string> arguments, std::ostream& out,
                         std::ostream& err);

/// Describes the options of `program` with `describe` and parses `arguments` into
/// `options`, as Parse does.
template <typename Options>
std::optional<int> ParseInto(const std::string& program, void (*describe)(CLI::App&, Options&),
                             Options& options, std::vector<std::string> arguments,
                             std::ostream& out, std::ostream& err) {
    CLI::App app{"", program};
    describe(app, options);
    return Parse(app, std::move(arguments), out, err);
}

/// ParseInto for main's own arguments, with the standard output and error streams.
template <typename Options>
std::optional<int> ParseMain(int argc, char** argv, const std::string& program,
                             void (*describe)(CLI::App&, Options&), Options& options) {
    return ParseInto(program, describe, options, Arguments(argc, argv), std::cout, std::cerr);
}

/// A UDP or TCP port a program can be told to use: 1 to 65535.
const CLI::Validator& PortNumber();

/// A length of time in seconds: zero or more.
const CLI::Validator& Seconds();

}  // namespace command_line
