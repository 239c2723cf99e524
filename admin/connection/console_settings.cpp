/*
 * Builds the console settings in two steps: the shared server record is parsed first, then the
 * admin token is chosen and checked. LoadConsoleSettings only fetches the file text and the
 * environment value and hands both to ParseConsoleSettings, which touches neither source itself.
 */
#include "admin/connection/console_settings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "protocol/settings_file.h"

namespace admin {

std::optional<ConsoleSettings> ParseConsoleSettings(const std::string& jsonText,
                                                    const char* environmentToken,
                                                    std::string& error) {
    auto serverData = protocol::ParseServerData(jsonText, error);
    if (!serverData)
        return std::nullopt;
    ConsoleSettings settings;
    settings.serverData = std::move(*serverData);
    // A variable that is set but empty counts as unset, so the file's key still applies.
    if (environmentToken != nullptr && *environmentToken != '\0') {
        settings.adminToken = environmentToken;
    } else {
        // The false argument turns off exceptions: bad JSON gives a discarded value, on which find
        // returns end(). A key whose value is not a string is passed over too, and both cases end
        // at the empty-token check below.
        const auto json = nlohmann::json::parse(jsonText, nullptr, false);
        const auto found = json.find(kAdminTokenKey);
        if (found != json.end() && found->is_string())
            settings.adminToken = found->get<std::string>();
    }
    if (settings.adminToken.empty()) {
        error =
            std::string("no admin token: set \"") + kAdminTokenKey + "\" or " + kAdminTokenVariable;
        return std::nullopt;
    }
    // The token is the first field of every request; a separator in it would shift
    // the others.
    if (settings.adminToken.find_first_of(",|$;") != std::string::npos) {
        error = "the admin token must not hold , | $ or ;";
        return std::nullopt;
    }
    return settings;
}

std::optional<ConsoleSettings> LoadConsoleSettings(const std::string& path, std::string& error) {
    const auto text = protocol::settings::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    auto settings = ParseConsoleSettings(*text, std::getenv(kAdminTokenVariable), error);
    // ParseConsoleSettings does not know the path, so it is put in front here; a read failure
    // above keeps the text ReadFile set.
    if (!settings)
        error = path + ": " + error;
    return settings;
}

}  // namespace admin
