/*
 * Builds the player client's settings from a JSON text. The file loader reads the text and hands
 * it to the parser, which first lets the shared reader take its own record and then looks up the
 * client's extra keys in a second parse of the same text. The first thing that does not read ends
 * the work with an error and no settings, so a caller never gets a half-filled record.
 */
#include "client/lobby/client_settings.h"

#include <nlohmann/json.hpp>

#include "protocol/settings_file.h"

namespace lobby {

namespace {

constexpr const char* kStoreKey = "appStore";
constexpr const char* kVideoKeyKey = "rewardedVideoKey";
constexpr const char* kVideoZoneKey = "rewardedVideoZone";

}  // namespace

std::optional<client::MyAppStore> StoreFromName(std::string_view name) {
    // The comparison is exact, so "myket" matches and "Myket" yields nothing.
    for (const auto store : {client::MyAppStore::cafebazaar, client::MyAppStore::myket,
                             client::MyAppStore::ios, client::MyAppStore::googleplay}) {
        if (name == client::StoreName(store))
            return store;
    }
    return std::nullopt;
}

std::optional<ClientSettings> ParseClientSettings(const std::string& jsonText, std::string& error) {
    auto serverData = protocol::ParseServerData(jsonText, error);
    if (!serverData)
        return std::nullopt;
    ClientSettings settings;
    settings.serverData = std::move(*serverData);
    // The shared reader accepted the text, so it is a JSON object.
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    // Each key is paired with a pointer to the field it fills; an absent key leaves that field an
    // empty text.
    for (const auto& [key, field] : {std::pair{kVideoKeyKey, &settings.rewardedVideoKey},
                                     std::pair{kVideoZoneKey, &settings.rewardedVideoZone}}) {
        const auto text = json.find(key);
        if (text == json.end())
            continue;
        if (!text->is_string()) {
            // The message names the key but not the value found there, which keeps keys out of
            // logs.
            error = std::string("\"") + key + "\" must be a text";
            return std::nullopt;
        }
        *field = text->get<std::string>();
    }
    const auto found = json.find(kStoreKey);
    // Without the key the default store of ClientSettings stands.
    if (found == json.end())
        return settings;
    // A value that is not a text and an unknown name both end as nullopt, so one message covers
    // both.
    const auto store = found->is_string() ? StoreFromName(found->get<std::string>()) : std::nullopt;
    if (!store) {
        error = std::string("\"") + kStoreKey +
                "\" must be one of \"cafebazaar\", \"myket\", \"ios\", \"googleplay\"";
        return std::nullopt;
    }
    settings.store = *store;
    return settings;
}

std::optional<ClientSettings> LoadClientSettings(const std::string& path, std::string& error) {
    const auto text = protocol::settings::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    auto settings = ParseClientSettings(*text, error);
    // Only a parse error gets the path put in front here; a failed read has already returned with
    // the reader's own message.
    if (!settings)
        error = path + ": " + error;
    return settings;
}

}  // namespace lobby
