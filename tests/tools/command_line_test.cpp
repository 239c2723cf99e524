// Every executable's command line: what each accepts, and that each refuses an unknown
// option, a missing value and a number out of its range with exit code 2 and a message.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/options/client_options.h"
#include "apps/options/server_options.h"
#include "apps/options/ui_preview_options.h"
#include "tools/command_line/command_line.h"
#include "tools/probe/probe_options.h"
#include "tools/sms_standin/standin_options.h"

namespace {

using Arguments = std::vector<std::string>;

// What one parse left behind. An empty `exitCode` means the line was accepted and the program may
// go on; a number, 0 included, means it should leave with that code.
struct Outcome {
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// Parses with string streams in place of the real output, so a test can tell what went to each.
// The caller owns `options` and can look at the parsed values afterwards.
template <typename Options>
Outcome parseInto(void (*describe)(CLI::App&, Options&), const Arguments& arguments,
                  Options& options) {
    std::ostringstream out, err;
    const auto exitCode =
        command_line::ParseInto("program", describe, options, arguments, out, err);
    return {exitCode, out.str(), err.str()};
}

// Hides the `Options` type, so that parsers of different programs fit in one table. The parsed
// values are dropped; tests that need them call `parseInto` directly.
template <typename Options>
std::function<Outcome(const Arguments&)> parserOf(void (*describe)(CLI::App&, Options&)) {
    return [describe](const Arguments& arguments) {
        // Made anew for each call, so nothing set by one command line carries over to the next.
        Options options;
        return parseInto(describe, arguments, options);
    };
}

const std::function<Outcome(const Arguments&)> server = parserOf(&apps::DescribeServerOptions);
const std::function<Outcome(const Arguments&)> client = parserOf(&apps::DescribeClientOptions);
const std::function<Outcome(const Arguments&)> preview = parserOf(&apps::DescribeUiPreviewOptions);
const std::function<Outcome(const Arguments&)> probe = parserOf(&tools::DescribeProbeOptions);
const std::function<Outcome(const Arguments&)> standin = parserOf(&tools::DescribeStandinOptions);

// A well-formed envelope. In the refused probe lines it makes sure that the complaint is about the
// option under test and not about a missing or broken envelope.
const std::string kEnvelope = R"({"oprator":59,"handler":0,"data":"17"})";

// One row of the refusal table; `what` labels the row in failure messages.
struct RefusedLine {
    const char* what;
    std::function<Outcome(const Arguments&)> parser;
    Arguments arguments;
    std::string named;  // the message names the culprit
};

TEST(CommandLine, RefusesBadLinesWithExitCodeTwoAndSaysWhy) {
    // The port rows sit right at the limits: 0 and 65536 are refused, while a later test has the
    // server accept 65535. "77x" shows that a number followed by other characters is not read as
    // 77. Some rows test a rule between options: a screenshot needs its time, and the probe takes
    // its pass phrase from one source, not two.
    const RefusedLine cases[] = {
        {"server: unknown option", server, {"--bogus"}, "--bogus"},
        {"server: missing value", server, {"--port"}, "--port"},
        {"server: port zero", server, {"--port", "0"}, "--port"},
        {"server: port past 65535", server, {"--port", "65536"}, "--port"},
        {"server: port not a number", server, {"--port", "77x"}, "--port"},
        {"server: stray argument", server, {"extra"}, "extra"},
        {"client: no settings file", client, {"--headless"}, "--config"},
        {"client: screenshot without time",
         client,
         {"--config", "c", "--screenshot", "s.png"},
         "--after-seconds"},
        {"client: negative seconds",
         client,
         {"--config", "c", "--screenshot", "s.png", "--after-seconds", "-1"},
         "--after-seconds"},
        {"client: zero width", client, {"--config", "c", "--width", "0"}, "--width"},
        {"preview: negative height", preview, {"--height", "-5"}, "--height"},
        {"preview: unknown option", preview, {"--font", "x"}, "--font"},
        {"probe: no envelope", probe, {"--port", "7777"}, "ENVELOPE"},
        {"probe: not an envelope", probe, {"{nope"}, "not an envelope"},
        {"probe: both pass phrase sources",
         probe,
         {"--config", "c", "--pass-phrase-env", "V", kEnvelope},
         "--config"},
        {"probe: zero time-out", probe, {"--timeout-ms", "0", kEnvelope}, "--timeout-ms"},
        {"probe: port past 65535", probe, {"--port", "70000", kEnvelope}, "--port"},
        {"stand-in: port zero", standin, {"--port", "0"}, "--port"},
        {"stand-in: status no HTTP status", standin, {"--fail-with", "42"}, "--fail-with"},
    };
    for (const RefusedLine& c : cases) {
        const Outcome outcome = c.parser(c.arguments);
        // An accepted line would give an empty optional, which equals no number, so this check
        // also catches a line that should have been refused but was not.
        EXPECT_EQ(outcome.exitCode, command_line::kBadCommandLine) << c.what;
        // Looks for the culprit anywhere in the message, so the wording around it may change
        // freely.
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << c.what << ": " << outcome.err;
        EXPECT_EQ(outcome.out, "") << c.what;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndLeavesWithZero) {
    // Each row names one option that the program's help has to mention; the rest of the help text
    // is left open.
    const struct {
        const char* what;
        std::function<Outcome(const Arguments&)> parser;
        std::string option;
    } cases[] = {
        {"server", server, "--data"},   {"client", client, "--after-seconds"},
        {"preview", preview, "--out"},  {"probe", probe, "--timeout-ms"},
        {"stand-in", standin, "--key"},
    };
    for (const auto& c : cases) {
        // Help comes even where a required option (the client's --config) is missing.
        const Outcome outcome = c.parser({"--help"});
        // Zero here is a value, not an empty optional: after printing help the program has to
        // stop, though without an error.
        EXPECT_EQ(outcome.exitCode, 0) << c.what;
        EXPECT_NE(outcome.out.find(c.option), std::string::npos) << c.what << ": " << outcome.out;
        EXPECT_EQ(outcome.err, "") << c.what;
    }
}

TEST(CommandLine, ServerTakesOverridesOnlyWhenGiven) {
    apps::ServerOptions defaults;
    // An empty command line is valid for the server. The port and data folder then stay empty
    // optionals, which keeps "not given" apart from any real value.
    EXPECT_EQ(parseInto(&apps::DescribeServerOptions, {}, defaults).exitCode, std::nullopt);
    EXPECT_EQ(defaults.configPath, "config/local.json");
    EXPECT_FALSE(defaults.port.has_value());
    EXPECT_FALSE(defaults.dataDir.has_value());

    apps::ServerOptions given;
    // 65535 is the highest port accepted, one below the 65536 refused above.
    EXPECT_EQ(parseInto(&apps::DescribeServerOptions,
                        {"--config", "x.json", "--port", "65535", "--data", "/tmp/d"}, given)
                  .exitCode,
              std::nullopt);
    EXPECT_EQ(given.configPath, "x.json");
    EXPECT_EQ(given.port, 65535);
    EXPECT_EQ(given.dataDir, "/tmp/d");
}

// Zero is the lowest time allowed, since -1 is refused above. A check that took 0 for "not given"
// would fail here, because a screenshot requires `--after-seconds`.
TEST(CommandLine, ClientTakesAScreenshotAtZeroSeconds) {
    apps::ClientOptions options;
    EXPECT_EQ(parseInto(&apps::DescribeClientOptions,
                        {"--config", "c.json", "--headless", "--screenshot", "s.png",
                         "--after-seconds", "0", "--width", "640"},
                        options)
                  .exitCode,
              std::nullopt);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.screenshot, "s.png");
    EXPECT_EQ(options.afterSeconds, 0.0);
    EXPECT_EQ(options.width, 640);
    // Not on the command line, so the default height stays even though the width was changed.
    EXPECT_EQ(options.height, 720);
}

TEST(CommandLine, ProbeKeepsTheEnvelopesInOrderAndKnowsWhetherAPortWasGiven) {
    // Its code differs from that of `kEnvelope` (20 against 59), so the two checks below would
    // notice swapped envelopes. It also shows that null data is accepted.
    const std::string second = R"({"oprator":20,"handler":0,"data":null})";
    tools::ProbeOptions fromFile;
    EXPECT_EQ(
        parseInto(&tools::DescribeProbeOptions, {"--config", "c.json", kEnvelope, second}, fromFile)
            .exitCode,
        std::nullopt);
    ASSERT_EQ(fromFile.envelopes.size(), 2u);
    EXPECT_EQ(fromFile.envelopes[0].oprator, 59);
    EXPECT_EQ(fromFile.envelopes[1].oprator, 20);
    EXPECT_FALSE(fromFile.portGiven);  // the settings file's port is used

    tools::ProbeOptions withPort;
    EXPECT_EQ(
        parseInto(&tools::DescribeProbeOptions, {"--port", "1", kEnvelope}, withPort).exitCode,
        std::nullopt);
    // The flag, not the value of `port`, tells whether the port came from the command line.
    EXPECT_TRUE(withPort.portGiven);
    EXPECT_EQ(withPort.port, 1);
}

}  // namespace
