// Console log lines.
//
// Every role logs by printing whole lines to standard output. A test can catch
// the lines with a `LogCapture`. Never pass a secret, a phone number, a code
// or a device id to these functions.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Prints one line (a newline is added) and flushes.
void logLine(std::string_view line);

/// Prints one line of the error level: the same as `logLine`, and the line also goes
/// to the error sink when one is set (the player client reports them to the server).
/// Any thread may call it; the sink itself only ever runs on the thread that set it.
void logError(std::string_view line);

/// Logs at the error level, as "<what> failed: <message of the exception>", a failure
/// that a boundary (a routine, a component's update, a message handler) caught so
/// the rest of the program goes on.
void logFailure(std::string_view what, const std::exception_ptr& failure);

/// Receives every error-level line; an empty function removes it. One sink at a time:
/// setting a new one replaces the old. The sink runs only on the thread that set it
/// (the main thread): a line logged there reaches it at once, a line from any other
/// thread waits in a queue until that thread calls `deliverQueuedErrors`.
using ErrorSink = std::function<void(std::string_view line)>;
void setErrorSink(ErrorSink sink);

/// Hands the error lines that other threads logged to the sink, oldest first. The
/// engine calls it once a frame; from any thread but the sink's it does nothing.
void deliverQueuedErrors();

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
