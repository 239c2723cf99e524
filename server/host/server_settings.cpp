#include "server/host/server_settings.h"

#include "protocol/settings_file.h"

namespace server {
namespace {

// The ladder: a list of objects with whole-number "type" and "value".
bool ReadPrizeList(const nlohmann::json& root, PrizeList& ladder, std::string& error) {
    const auto it = root.find("prizeList");
    if (it == root.end() || it->is_null())
        return true;
    if (!it->is_array()) {
        error = "setting \"prizeList\" must be a list";
        return false;
    }
    PrizeList read;
    for (const nlohmann::json& step : *it) {
        Prize prize;
        if (!step.is_object() || !protocol::settings::Read(step, "type", prize.type, error) ||
            !protocol::settings::Read(step, "value", prize.value, error)) {
            error = "setting \"prizeList\" must hold {\"type\", \"value\"} steps";
            return false;
        }
        read.push_back(prize);
    }
    ladder = std::move(read);
    return true;
}

}  // namespace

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
                    Read(*root, "loginWaitSeconds", settings.loginWaitSeconds, error) &&
                    ReadPrizeList(*root, settings.prizeList, error);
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
