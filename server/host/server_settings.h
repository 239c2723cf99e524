// `ServerSettings`: the settings only the server reads.
//
// They sit in the same JSON settings file as `protocol::ServerData` (which the
// clients read too), under keys of their own, so that nothing the clients are
// given ever holds them. The SMS key is a secret: it may come from the
// environment instead (CARDGAME_SMS_KEY), and nothing prints it.
#pragma once

#include "server/host/layer.h"

#include <optional>
#include <string>

#include "server/host/ai_number.h"
#include "server/host/prize.h"

namespace server {

/// Where and how the login codes are sent.
struct SmsServiceSettings {
    /// The pattern-sending endpoint of the SMS provider (key "smsAddress").
    std::string address;
    /// The provider's key, sent as the "apikey" header (key "smsKey"; secret).
    std::string key;
    /// The id of the login message's template (key "smsTemplateId").
    std::string templateId;
    /// The sender line, a phone number in international form (key "smsSender").
    std::string sender;

    /// All four are set; without them no code can be sent.
    bool complete() const {
        return !address.empty() && !key.empty() && !templateId.empty() && !sender.empty();
    }
};

struct ServerSettings {
    SmsServiceSettings sms;
    /// Code 6 (login or sign-up by user name, with no secret at all) is served only
    /// when this is on (key "loginWithNameEnabled"); the player client never sends it.
    bool loginWithNameEnabled = false;
    /// Connections one source address may hold at once (key "connectionsPerAddress";
    /// 0: no cap). Many players may share one address behind a carrier's gateway,
    /// so the cap only keeps a single host from taking the whole table.
    unsigned connectionsPerAddress = 64;
    /// Seconds a connection may stay open without a login before the server closes
    /// it (key "loginWaitSeconds"). Longer than an SMS code lives, so a player who
    /// waits for the code is never cut off.
    unsigned loginWaitSeconds = 15 * 60;
    /// The referral prize ladder (key "prizeList": a list of {"type", "value"}).
    PrizeList prizeList;
    /// The tuning of the computer-controlled players (key "aiNumber").
    AINumber aINumber;
};

/// Reads the server's settings from a JSON object text. Absent keys keep their
/// defaults, unknown keys are ignored, CARDGAME_SMS_KEY overrides "smsKey". On a key
/// of the wrong type returns nothing and names the key (never its value) in `error`.
std::optional<ServerSettings> ParseServerSettings(const std::string& jsonText, std::string& error);

/// The same from the settings file at `path`.
std::optional<ServerSettings> LoadServerSettings(const std::string& path, std::string& error);

}  // namespace server
