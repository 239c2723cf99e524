// The player client's settings: the same JSON settings file as the server's.
//
// The shared record (`protocol::ServerData`: the address, port, pass phrase and
// `gameVersion`) is read as the server reads it; the client adds keys of its own:
// "appStore", the store the build is made for, "cafebazaar" (the default), "myket",
// "ios" or "googleplay"; "rewardedVideoKey" and "rewardedVideoZone", the rewarded
// video's application key and zone (texts; absent: empty, and no video loads).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/connection/connection.h"
#include "protocol/server_data.h"

namespace lobby {

struct ClientSettings {
    protocol::ServerData serverData;
    client::MyAppStore store = client::MyAppStore::cafebazaar;
    std::string rewardedVideoKey;
    std::string rewardedVideoZone;
};

/// The store of that name ("cafebazaar", "myket", "ios", "googleplay"), or nothing.
std::optional<client::MyAppStore> StoreFromName(std::string_view name);

/// Reads the settings from a JSON object text; nothing, with `error` set (never
/// holding a secret), when the shared record does not read, "appStore" is not one
/// of the store names, or a rewarded-video key is not a text.
std::optional<ClientSettings> ParseClientSettings(const std::string& jsonText, std::string& error);

/// The same from the file at `path`.
std::optional<ClientSettings> LoadClientSettings(const std::string& path, std::string& error);

}  // namespace lobby
