#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

// Lines may come from any thread; one lock keeps them whole and guards the captures.
std::mutex logMutex;
LogCapture* newestCapture = nullptr;
ErrorSink errorSink;
bool inErrorSink = false;  // a sink that logs an error itself must not loop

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
    if (!errorSink || inErrorSink)
        return;
    inErrorSink = true;
    errorSink(line);
    inErrorSink = false;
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
    errorSink = std::move(sink);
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
