// The device's key-value store: a few named values that outlive the process (the
// stored login, the device identifier, which news items were shown).
//
// One JSON object in one file, by default "$XDG_CONFIG_HOME/cardgame/prefs.json"
// (or "~/.config/cardgame/prefs.json"). Every change is written at once and
// atomically: a temporary file in the same folder, flushed to disk, then renamed
// over the old one, so a crash leaves either the old or the new file, never half
// of one. The file and its temporary are created with mode 0600 (the login keys
// are the user's own), the folder with 0700.
//
// Values are typed: an int key read as a string (or the other way round) gives the
// default, as if it were absent. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class KeyValueStore {
  public:
    /// The default file: under $XDG_CONFIG_HOME when that is an absolute path, else
    /// under the home folder's ".config".
    static std::filesystem::path DefaultPath();

    /// Reads `file` if it exists. A file that is not a JSON object is ignored (the
    /// store starts empty, and the next change replaces the file).
    explicit KeyValueStore(std::filesystem::path file = DefaultPath());

    bool HasKey(std::string_view key) const;
    /// The int under `key`, or `defaultValue` when absent or not an int.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// The string under `key`, or `defaultValue` when absent or not a string.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Each of these changes the value and writes the file; false when the file could
    /// not be written (the new value is kept in memory for this run all the same).
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& path() const { return path_; }

  private:
    bool save() const;

    std::filesystem::path path_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
