// The console's settings: the server's own settings file (address, port, pass
// phrase), plus the admin token, from the key "adminToken" of that file or, taking
// precedence, the environment variable CARDGAME_ADMIN_TOKEN. The token is never
// written anywhere: errors name the key, never the value.
#pragma once

#include <optional>
#include <string>

#include "protocol/server_data.h"

namespace admin {

inline constexpr const char* kAdminTokenKey = "adminToken";
inline constexpr const char* kAdminTokenVariable = "CARDGAME_ADMIN_TOKEN";

struct ConsoleSettings {
    protocol::ServerData serverData;
    std::string adminToken;
};

/// Reads the settings from a JSON object text; `environmentToken` is the value of the
/// environment variable (null when unset). Nothing, with `error` set, when the shared
/// record does not read, no token is given, or the token holds a separator.
std::optional<ConsoleSettings> ParseConsoleSettings(const std::string& jsonText,
                                                    const char* environmentToken,
                                                    std::string& error);

/// The same from the file at `path` and this process's environment.
std::optional<ConsoleSettings> LoadConsoleSettings(const std::string& path, std::string& error);

}  // namespace admin
