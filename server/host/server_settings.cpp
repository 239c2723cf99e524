#include "server/host/server_settings.h"

#include "protocol/settings_file.h"

namespace server {

std::optional<ServerSettings> ParseServerSettings(const std::string& jsonText, std::string& error) {
    const auto root = protocol::settings::ParseObject(jsonText, error);
    if (!root)
        return std::nullopt;
    ServerSettings settings;
    using protocol::settings::Read;
    const bool ok = Read(*root, "smsAddress", settings.sms.address, error) &&
                    Read(*root, "smsKey", settings.sms.key, error) &&
                    Read(*root, "smsTemplateId", settings.sms.templateId, error) &&
                    Read(*root, "smsSender", settings.sms.sender, error) &&
                    Read(*root, "loginWithNameEnabled", settings.loginWithNameEnabled, error) &&
                    Read(*root, "connectionsPerAddress", settings.connectionsPerAddress, error) &&
                    Read(*root, "loginWaitSeconds", settings.loginWaitSeconds, error);
    if (!ok)
        return std::nullopt;
    protocol::settings::OverrideFromEnvironment("CARDGAME_SMS_KEY", settings.sms.key);
    return settings;
}

std::optional<ServerSettings> LoadServerSettings(const std::string& path, std::string& error) {
    const auto text = protocol::settings::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    auto result = ParseServerSettings(*text, error);
    if (!result)
        error = path + ": " + error;
    return result;
}

}  // namespace server
