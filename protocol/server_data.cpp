#include "protocol/server_data.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/random.h"

namespace protocol {
namespace {

using nlohmann::json;

// Reads one optional key into `field`; a key of the wrong type or out of range is an error
// that names the key (never its value, which may be a secret).
template <class T>
bool readKey(const json& object, const char* key, T& field, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            error = std::string("setting \"") + key + "\" must be true or false";
            return false;
        }
        field = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) {
            error = std::string("setting \"") + key + "\" must be a text";
            return false;
        }
        field = it->get<std::string>();
    } else {
        if (!it->is_number_integer()) {
            error = std::string("setting \"") + key + "\" must be a whole number";
            return false;
        }
        const auto value = it->get<long long>();
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            value > static_cast<long long>(std::numeric_limits<T>::max())) {
            error = std::string("setting \"") + key + "\" is out of range";
            return false;
        }
        field = static_cast<T>(value);
    }
    return true;
}

void overrideFromEnvironment(const char* variable, std::string& field) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
        field = value;
    }
}

// Reads `bytes` as a little-endian signed 64-bit integer.
std::int64_t littleEndianInt64(const unsigned char (&bytes)[8]) {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | bytes[i];
    std::int64_t x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// |x mod m| + offset, with the remainder carrying the sign of x (as C++'s % does).
// The absolute value of a remainder is always below m, so INT64_MIN cannot overflow here.
std::int64_t signedModPlus(std::int64_t x, std::int64_t m, std::int64_t offset) {
    const std::int64_t r = x % m;
    return (r < 0 ? -r : r) + offset;
}

}  // namespace

std::int64_t ServerData::RandomIdFromDraw(std::int64_t x) {
    return signedModPlus(x, 89999999, 10000000);
}

std::int64_t ServerData::SmsCodeFromDraw(std::int64_t x) {
    return signedModPlus(x, 8999, 1000);
}

std::int64_t ServerData::CreateRandomId(engine::Random& random) {
    const std::uint64_t draw = random.nextU64();
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(draw >> (8 * i));
    return RandomIdFromDraw(littleEndianInt64(bytes));
}

std::int64_t ServerData::CreateSmsCode() {
    unsigned char bytes[8];
    engine::SecureRandom::fill(bytes, sizeof bytes);
    return SmsCodeFromDraw(littleEndianInt64(bytes));
}

std::optional<ServerData> ParseServerData(const std::string& jsonText, std::string& error) {
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the settings are not a JSON object";
        return std::nullopt;
    }
    ServerData d;
    const bool ok = readKey(root, "connectToVPS", d.connectToVPS, error) &&
                    readKey(root, "serverLocalIP", d.serverLocalIP, error) &&
                    readKey(root, "serverOnlineIP", d.serverOnlineIP, error) &&
                    readKey(root, "serverPort", d.serverPort, error) &&
                    readKey(root, "ccu", d.ccu, error) &&
                    readKey(root, "keepAlive", d.keepAlive, error) &&
                    readKey(root, "databaseName", d.databaseName, error) &&
                    readKey(root, "mongo__URI", d.mongo__URI, error) &&
                    readKey(root, "dataDir", d.dataDir, error) &&
                    readKey(root, "gameVersion", d.gameVersion, error) &&
                    readKey(root, "updateLink", d.updateLink, error) &&
                    readKey(root, "aliveTimeRoom", d.aliveTimeRoom, error) &&
                    readKey(root, "aliveTimeNeedCheck", d.aliveTimeNeedCheck, error) &&
                    readKey(root, "friendTimeExpired", d.friendTimeExpired, error) &&
                    readKey(root, "aliveTimeAction_B", d.aliveTimeAction_B, error) &&
                    readKey(root, "aliveTimeAction_25", d.aliveTimeAction_25, error) &&
                    readKey(root, "roomCapacity", d.roomCapacity, error) &&
                    readKey(root, "startCoinGame", d.startCoinGame, error) &&
                    readKey(root, "priceChaneName", d.priceChaneName, error) &&
                    readKey(root, "timeStartCpuUser", d.timeStartCpuUser, error) &&
                    readKey(root, "startCoinUser", d.startCoinUser, error) &&
                    readKey(root, "passPhrase", d.passPhrase, error);
    if (!ok)
        return std::nullopt;
    overrideFromEnvironment("CARDGAME_PASS_PHRASE", d.passPhrase);
    overrideFromEnvironment("CARDGAME_MONGO_URI", d.mongo__URI);
    return d;
}

std::optional<ServerData> LoadServerData(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto result = ParseServerData(text.str(), error);
    if (!result)
        error = path + ": " + error;
    return result;
}

}  // namespace protocol
