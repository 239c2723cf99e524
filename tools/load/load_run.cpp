/*
 * Runs one scenario from start to finish and gathers its figures into a JSON object. RunLoad
 * builds the connections once and hands the same set to each phase, so a login phase leaves them
 * logged in for the Hold, Echo or Join that follows. A measured phase is bracketed by two samples
 * of the server process and, when it could connect, by the stall probe; the logins before Echo and
 * Join run without either. A failed setup returns early with an "error" entry, which main turns
 * into exit code 1.
 */
#include "tools/load/load_run.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include "tools/load/load_phase.h"
#include "tools/load/process_usage.h"
#include "tools/load/stall_probe.h"
#include "tools/sms_standin/sms_standin.h"

namespace tools::load {
namespace {

// Adds a half and cuts off the rest, so 12.346 becomes 1235.1, then 1235, then 12.35. This rounds
// to the nearest hundredth for values from zero up.
double round2(double value) {
    return static_cast<double>(static_cast<std::int64_t>(value * 100 + 0.5)) / 100;
}

// Turns one phase's result into JSON, with the caller naming the latency entries. "perSecond"
// divides by the whole phase's length and is 0 when no time was taken.
nlohmann::json describe(const PhaseResult& result, const char* latencyName,
                        const char* laterName = nullptr) {
    nlohmann::json phase = {
        {"finished", result.finished},
        {"failed", result.failed},
        {"sent", result.sent},
        {"received", result.received},
        {"seconds", round2(result.seconds)},
        {"perSecond",
         round2(result.seconds > 0 ? static_cast<double>(result.latency.count()) / result.seconds
                                   : 0)},
        {latencyName,
         {{"p50", round2(result.latency.percentile(0.5))},
          {"p99", round2(result.latency.percentile(0.99))},
          {"max", round2(result.latency.max())}}},
    };
    // The rate at which answers came, from the first to the last: for logins the
    // rate the server took them, without the push's own wait in front.
    if (result.lastAnswerAt > result.firstAnswerAt) {
        // Answers are counted by the gaps between them: 101 answers from second 10 to second 20
        // give 100 / 10 = 10 a second. A single answer has equal first and last times and never
        // gets here, so the divisor is above zero.
        phase["answersPerSecond"] = round2(static_cast<double>(result.latency.count() - 1) /
                                           (result.lastAnswerAt - result.firstAnswerAt));
    }
    // Only phases that open connections themselves fill this, so the entry is absent for the
    // others.
    if (result.connect.count() > 0) {
        phase["connectMs"] = {{"p50", round2(result.connect.percentile(0.5))},
                              {"p99", round2(result.connect.percentile(0.99))},
                              {"max", round2(result.connect.max())}};
    }
    if (laterName != nullptr) {
        phase[laterName] = {{"p50", round2(result.later.percentile(0.5))},
                            {"p99", round2(result.later.percentile(0.99))},
                            {"max", round2(result.later.max())}};
    }
    return phase;
}

/// The server's share of one core and its memory between two samples.
class ServerWatch {
  public:
    explicit ServerWatch(int pid) : pid_(pid) {}
    // Starts a new interval, so one watch can serve several phases in turn. A pid of zero or less
    // leaves the start sample empty, and end() then gives JSON null.
    void begin() {
        start_ = pid_ > 0 ? SampleProcess(pid_) : std::nullopt;
        wallStart_ = std::chrono::steady_clock::now();
    }
    nlohmann::json end() const {
        if (!start_)
            return nullptr;
        const auto finish = SampleProcess(pid_);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        // The process may have gone since begin(); the report then holds null instead of figures
        // from half a pair.
        if (!finish || wall <= 0)
            return nullptr;
        // Relative to one core: 3 CPU seconds within 2 seconds of wall time give 150, so a server
        // with several busy threads can pass 100.
        return {{"cpuPercent", round2(100 * (finish->cpuSeconds - start_->cpuSeconds) / wall)},
                {"rssMb", round2(static_cast<double>(finish->rssKb) / 1024)}};
    }

  private:
    int pid_;
    std::optional<ProcessSample> start_;
    std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace

nlohmann::json RunLoad(const LoadOptions& options) {
    nlohmann::json report = {{"scenario", ScenarioName(options.scenario)},
                             {"connections", options.connections},
                             {"rate", options.rate},
                             {"seconds", options.seconds}};
    // Read before any connection exists. The counter covers the whole network namespace, so the
    // difference at the end includes drops on other programs' sockets too.
    const auto udpErrorsBefore = UdpReceiveBufferErrors();

    std::unique_ptr<SmsStandin> standin;
    std::unique_ptr<CodeBook> codes;
    if (options.scenario == Scenario::Accounts) {
        standin = std::make_unique<SmsStandin>();
        if (!standin->bind(options.smsPort)) {
            report["error"] =
                "cannot listen for SMS on 127.0.0.1:" + std::to_string(options.smsPort);
            return report;
        }
        standin->startInBackground();
        codes = std::make_unique<CodeBook>(*standin);
    }

    std::vector<LoadConnection> connections;
    connections.reserve(static_cast<std::size_t>(options.connections));
    for (int i = 0; i < options.connections; ++i) {
        const std::string source = SourceAddress(options.firstAddress, options.perAddress, i);
        if (source.empty()) {
            report["error"] = "too few source addresses for the connections";
            return report;
        }
        // Accounts are consecutive: with a first account of 100 and three connections they are
        // 100, 101 and 102, and the probe takes 103.
        connections.emplace_back(i, AccountNumber(options.firstAccount + i), source);
    }

    PhaseSettings settings;
    settings.options = &options;
    settings.codes = codes.get();
    settings.timeout = options.timeoutSeconds;
    // Sets the three values that change between phases; options, codes and time-out stay as set
    // above for the whole run.
    const auto phase = [&](PhaseKind kind, double rate, double length) {
        settings.kind = kind;
        settings.rate = rate;
        settings.length = length;
        return RunPhase(settings, connections, options.threads);
    };

    // The probe logs into the account after the run's last one (when it exists), so
    // the server's guard of its table never takes it for a connection left waiting.
    StallProbe probe;
    // A probe that cannot connect does not end the run; it is never started and "probe" gets no
    // figures.
    const bool probing =
        probe.connect(options, AccountNumber(options.firstAccount + options.connections));
    ServerWatch server(options.serverPid);
    // Each call overwrites "server" and "probe" in the report, so a scenario that measures twice
    // must save the first pair in between.
    const auto measured = [&](PhaseKind kind, double rate, double length, const char* name,
                              const char* latency, const char* later = nullptr) {
        if (probing)
            probe.start();
        server.begin();
        const PhaseResult result = phase(kind, rate, length);
        // Sampled before the result is described and the probe stopped, so that work does not
        // stretch the interval.
        report["server"] = server.end();
        report[name] = describe(result, latency, later);
        if (probing) {
            const Latencies stalls = probe.stop();
            report["probe"] = {{"p99", round2(stalls.percentile(0.99))},
                               {"max", round2(stalls.max())}};
        }
    };

    switch (options.scenario) {
        case Scenario::Accounts:
            measured(PhaseKind::Accounts, options.rate, 0, "accounts", "ms");
            break;
        case Scenario::Login: {
            measured(PhaseKind::Login, options.rate, 0, "login", "ms");
            // The login phase's figures stay; the hold's CPU is the idle cost.
            const nlohmann::json loginServer = report["server"];
            // Without a probe the key is missing, and value() then gives null instead of failing.
            const nlohmann::json loginProbe = report.value("probe", nlohmann::json());
            measured(PhaseKind::Hold, 1, options.seconds, "hold", "ms");
            report["idleServer"] = report["server"];
            report["idleProbe"] = report.value("probe", nlohmann::json());
            report["server"] = loginServer;
            report["probe"] = loginProbe;
            break;
        }
        case Scenario::Echo:
            // Logs everyone in at the connect rate, outside measured(), so the server and probe
            // figures cover the echoes alone.
            report["login"] = describe(phase(PhaseKind::Login, options.connectRate, 0), "ms");
            measured(PhaseKind::Echo, options.rate, options.seconds, "echo", "ms");
            break;
        case Scenario::Join:
            report["login"] = describe(phase(PhaseKind::Login, options.connectRate, 0), "ms");
            measured(PhaseKind::Join, options.rate, options.seconds, "join", "roomIdMs", "startMs");
            break;
    }

    // The difference is reported only when both readings worked; a lone reading says nothing about
    // this run.
    const auto udpErrorsAfter = UdpReceiveBufferErrors();
    if (udpErrorsBefore && udpErrorsAfter)
        report["udpReceiveBufferErrors"] = *udpErrorsAfter - *udpErrorsBefore;
    if (standin)
        standin->stop();
    return report;
}

}  // namespace tools::load
