/*
 * Supplies the non-template steps of loading settings: file to text, text to JSON object, and
 * environment values over fields.
 */
#include "protocol/settings_file.h"

#include <fstream>
#include <sstream>

namespace protocol::settings {

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> ParseObject(const std::string& jsonText, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text comes back as a discarded value; valid JSON that isn't
    // an object, such as [1], is refused too.
    if (root.is_discarded() || !root.is_object()) {
        error = "the settings are not a JSON object";
        return std::nullopt;
    }
    return root;
}

void OverrideFromEnvironment(const char* variable, std::string& field) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
        field = value;
    }
}

}  // namespace protocol::settings
