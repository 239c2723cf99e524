/*
 * Holds settings as one JSON object in memory and mirrors it to a file. The constructor reads the
 * file once, and lookups are then answered from memory. Each set or delete changes the object
 * first and then rewrites the whole file through save(), so a false return means the file kept its
 * old contents while memory already has the change, which goes out with the next save that
 * succeeds.
 */
#include "platform/key_value_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace platform {

namespace {

// write may accept fewer bytes than offered: if 60 of 100 go out, done becomes 60 and the next
// call offers the remaining 40. Empty text succeeds without a call.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, otherwise the loop could spin without progress.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// Makes the rename itself durable: without it a crash can bring the old name back.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return ".";
}

}  // namespace

std::filesystem::path KeyValueStore::DefaultPath() {
    std::filesystem::path base;
    // The XDG rules say a relative value is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else
        base = homeFolder() / ".config";
    return base / "cardgame" / "prefs.json";
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : path_(std::move(file)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value, which is not an object, so it
    // takes the same branch as valid JSON of another kind, such as [1].
    auto parsed = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object())
        values_ = std::move(parsed);
    else
        engine::logLine("key-value store: unreadable file ignored: " + path_.string());
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer())
        return defaultValue;
    const auto value = found->get<std::int64_t>();
    // 3000000000 fits the 64-bit read but not an int, so it gives the default rather than a
    // truncated number.
    if (value < INT32_MIN || value > INT32_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_string())
        return std::string(defaultValue);
    return found->get<std::string>();
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    return save();
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    return save();
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
    return save();
}

bool KeyValueStore::save() const {
    const std::filesystem::path folder =
        path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error)
            return false;
        ::chmod(folder.c_str(), 0700);
    }

    // Invalid UTF-8 in a value is replaced rather than failing the whole write.
    const std::string text = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The temporary file sits beside the target because rename replaces a file atomically only
    // within one filesystem. mkstemp writes the chosen name back into this string, which the
    // rename and unlink below rely on.
    std::string temporary = (folder / (path_.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());  // created with mode 0600
    if (fd < 0)
        return false;
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace platform
