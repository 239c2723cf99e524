/*
 * Builds the server's settings from JSON text, read from a file or passed in directly.
 * LoadServerSettings fetches the text and hands it to ParseServerSettings, which reads the plain
 * values, then the prize ladder and the bot tuning through their own readers. The result is all or
 * nothing: the first failure leaves its reason in the error text and no settings are returned.
 */
#include "server/host/server_settings.h"

#include "protocol/settings_file.h"

namespace server {
namespace {

// The ladder: a list of objects with whole-number "type" and "value".
bool ReadPrizeList(const nlohmann::json& root, PrizeList& ladder, std::string& error) {
    const auto it = root.find("prizeList");
    // A missing or null list is no error: the ladder keeps what the settings started with. An
    // empty list is different, as it replaces the ladder with no steps.
    if (it == root.end() || it->is_null())
        return true;
    if (!it->is_array()) {
        error = "setting \"prizeList\" must be a list";
        return false;
    }
    // Collected aside and moved over at the end, so a bad step leaves the ladder untouched. Order
    // matters: the first step is the prize for the first invited player.
    PrizeList read;
    for (const nlohmann::json& step : *it) {
        Prize prize;
        if (!step.is_object() || !protocol::settings::Read(step, "type", prize.type, error) ||
            !protocol::settings::Read(step, "value", prize.value, error)) {
            // Replaces whatever reason Read gave, so each kind of bad step is reported with the
            // same text.
            error = "setting \"prizeList\" must hold {\"type\", \"value\"} steps";
            return false;
        }
        read.push_back(prize);
    }
    ladder = std::move(read);
    return true;
}

// The bots' tuning: an object of whole numbers and the one switch.
bool ReadAINumber(const nlohmann::json& root, AINumber& tuning, std::string& error) {
    const auto it = root.find("aiNumber");
    if (it == root.end() || it->is_null())
        return true;
    if (!it->is_object()) {
        error = "setting \"aiNumber\" must be an object";
        return false;
    }
    using protocol::settings::Read;
    // Reading stops at the first bad value, with the fields before it already written. That
    // half-filled tuning goes no further, because ParseServerSettings then returns nothing.
    return Read(*it, "cpuActive", tuning.cpuActive, error) &&
           Read(*it, "minWaitTime", tuning.minWaitTime, error) &&
           Read(*it, "maxWaitTime", tuning.maxWaitTime, error) &&
           Read(*it, "coin2CrossPlay", tuning.coin2CrossPlay, error) &&
           Read(*it, "coin2Challenge", tuning.coin2Challenge, error) &&
           Read(*it, "bozorgzadeChallenge", tuning.bozorgzadeChallenge, error) &&
           Read(*it, "safirChallenge", tuning.safirChallenge, error) &&
           Read(*it, "turnerAcceptForcedMoney", tuning.turnerAcceptForcedMoney, error) &&
           Read(*it, "challengerPLayOnKiller_UserAssiner",
                tuning.challengerPLayOnKiller_UserAssiner, error) &&
           Read(*it, "acceptPLayOnKiller_UserAssiner", tuning.acceptPLayOnKiller_UserAssiner,
                error);
}

}  // namespace

std::optional<ServerSettings> ParseServerSettings(const std::string& jsonText, std::string& error) {
    const auto root = protocol::settings::ParseObject(jsonText, error);
    if (!root)
        return std::nullopt;
    ServerSettings settings;
    using protocol::settings::Read;
    // The chain stops at the first failure, so a later read cannot overwrite the error text that
    // explains it.
    const bool ok = Read(*root, "smsAddress", settings.sms.address, error) &&
                    Read(*root, "smsKey", settings.sms.key, error) &&
                    Read(*root, "smsTemplateId", settings.sms.templateId, error) &&
                    Read(*root, "smsSender", settings.sms.sender, error) &&
                    Read(*root, "loginWithNameEnabled", settings.loginWithNameEnabled, error) &&
                    Read(*root, "connectionsPerAddress", settings.connectionsPerAddress, error) &&
                    Read(*root, "loginWaitSeconds", settings.loginWaitSeconds, error) &&
                    ReadPrizeList(*root, settings.prizeList, error) &&
                    ReadAINumber(*root, settings.aINumber, error);
    if (!ok)
        return std::nullopt;
    // Runs after the file's values are in, since an earlier call would have its key overwritten by
    // the file's smsKey.
    protocol::settings::OverrideFromEnvironment("CARDGAME_SMS_KEY", settings.sms.key);
    return settings;
}

std::optional<ServerSettings> LoadServerSettings(const std::string& path, std::string& error) {
    const auto text = protocol::settings::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    auto result = ParseServerSettings(*text, error);
    // Parsing knows only the text, so the path is put in front here. A failure of ReadFile above
    // is passed on as it came.
    if (!result)
        error = path + ": " + error;
    return result;
}

}  // namespace server
