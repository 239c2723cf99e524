/*
 * Parses Linux's /proc text files, one reader for a process and one for the UDP counters, and
 * returns nothing when the expected text is not found.
 */
#include "tools/load/process_usage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tools::load {

std::optional<ProcessSample> SampleProcess(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // The command name may hold blanks; the fields after its closing bracket do not.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    // Skips the bracket and the blank after it, so the first value is the state.
    std::istringstream fields(line.substr(close + 2));
    std::vector<std::string> values;
    for (std::string value; fields >> value;)
        values.push_back(value);
    // After the name: state is field 3 of the file, utime 14 and stime 15.
    if (values.size() < 13)
        return std::nullopt;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    ProcessSample sample;
    // Field 3 sits at index 0, so 14 and 15 are at 11 and 12. With 100 ticks a second, 250 + 50
    // ticks are 3 seconds.
    sample.cpuSeconds = (std::stod(values[11]) + std::stod(values[12])) / ticks;

    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string entry; std::getline(status, entry);) {
        // Without this entry the memory stays 0.
        if (entry.rfind("VmRSS:", 0) == 0)
            sample.rssKb = std::stoll(entry.substr(6));
    }
    return sample;
}

std::optional<std::int64_t> UdpReceiveBufferErrors() {
    std::ifstream snmp("/proc/net/snmp");
    std::string header;
    std::string values;
    // Two lines start with "Udp: ", names first and then numbers, paired below by position.
    while (std::getline(snmp, header)) {
        if (header.rfind("Udp: ", 0) == 0 && std::getline(snmp, values))
            break;
        // Leaves the header empty if no such line follows, so the search below finds nothing.
        header.clear();
    }
    std::istringstream names(header);
    std::istringstream numbers(values);
    for (std::string name, number; names >> name && numbers >> number;) {
        if (name == "RcvbufErrors")
            return std::stoll(number);
    }
    return std::nullopt;
}

}  // namespace tools::load
