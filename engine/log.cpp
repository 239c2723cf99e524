#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

namespace {

// Lines may come from any thread; one lock keeps them whole and guards the captures.
std::mutex logMutex;
LogCapture* newestCapture = nullptr;

// The sink belongs to the thread that set it and is only called there; it is read
// under its lock, so replacing it never races a call. Lines from other threads wait
// in a queue; a thread that floods it loses its newest lines rather than growing the
// queue without end.
constexpr std::size_t kQueuedErrorsKept = 256;
ErrorSink errorSink;
std::thread::id sinkThread;
std::mutex queueMutex;
std::deque<std::string> queuedErrors;
thread_local bool inErrorSink = false;  // a sink that logs an error itself must not loop

bool onSinkThread() {
    std::lock_guard lock(queueMutex);
    return sinkThread == std::this_thread::get_id();
}

void callSink(std::string_view line) {
    if (inErrorSink)
        return;
    ErrorSink sink;
    {
        std::lock_guard lock(queueMutex);
        sink = errorSink;
    }
    if (!sink)
        return;
    inErrorSink = true;
    sink(line);
    inErrorSink = false;
}

}  // namespace

void logLine(std::string_view line) {
    std::lock_guard lock(logMutex);
    if (newestCapture != nullptr)
        newestCapture->lines_.emplace_back(line);
    if (newestCapture == nullptr || !newestCapture->quiet_) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void logError(std::string_view line) {
    logLine(line);
    {
        std::lock_guard lock(queueMutex);
        if (sinkThread == std::thread::id())
            return;  // no sink: nothing waits for the line
        if (sinkThread != std::this_thread::get_id()) {
            if (queuedErrors.size() < kQueuedErrorsKept)
                queuedErrors.emplace_back(line);
            return;
        }
    }
    callSink(line);
}

void logFailure(std::string_view what, const std::exception_ptr& failure) {
    const std::string prefix = std::string(what) + " failed: ";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logError(prefix + e.what());
    } catch (...) {
        logError(prefix + "unknown exception");
    }
}

void setErrorSink(ErrorSink sink) {
    std::lock_guard lock(queueMutex);
    // Lines queued for the old sink are not the new one's.
    queuedErrors.clear();
    sinkThread = sink ? std::this_thread::get_id() : std::thread::id();
    errorSink = std::move(sink);
}

void deliverQueuedErrors() {
    if (!onSinkThread())
        return;
    std::deque<std::string> lines;
    {
        std::lock_guard lock(queueMutex);
        lines.swap(queuedErrors);
    }
    for (const std::string& line : lines)
        callSink(line);
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    std::lock_guard lock(logMutex);
    previous_ = newestCapture;
    newestCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Unlink wherever this capture sits, so an out-of-order end never leaves a dangling one.
    LogCapture** link = &newestCapture;
    while (*link != nullptr && *link != this)
        link = &(*link)->previous_;
    if (*link == this)
        *link = previous_;
}

bool LogCapture::contains(std::string_view text) const {
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace engine
