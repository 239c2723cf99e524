// Console log lines.
//
// Every role logs by printing whole lines to standard output. A test can catch
// the lines with a `LogCapture`. Never pass a secret, a phone number, a code
// or a device id to these functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Prints one line (a newline is added) and flushes.
void logLine(std::string_view line);

/// Receives every log line while alive; the lines still reach standard output
/// unless `quiet` is set. Captures nest: the newest one receives.
class LogCapture {
  public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;

  private:
    friend void logLine(std::string_view line);
    std::vector<std::string> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace engine
