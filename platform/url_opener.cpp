/*
 * Tests an address for forbidden characters, then for scheme and host, and hands a copy to the
 * caller's hook only when all of it passes. The launcher at the end does not repeat the test, so
 * addresses should reach it through OpenWebAddress.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/log.h"

extern char** environ;

namespace platform {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `prefix` must be lower case already, since only `text` is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(text[i]) != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    for (const char c : url) {
        // Where char is signed, UTF-8 bytes would be negative without this cast and be refused as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return false;
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool OpenWebAddress(std::string_view url, const OpenUrlHook& hook) {
    if (!IsWebAddress(url) || !hook)
        return false;
    hook(std::string(url));
    return true;
}

void OpenInSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::logLine("could not start xdg-open to open a web address");
        return;
    }
    // Reaped off the main thread: the opener may take a while, and the frame must not wait.
    std::thread([child] {
        // Without this wait the exited child would stay a zombie.
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
}

}  // namespace platform
