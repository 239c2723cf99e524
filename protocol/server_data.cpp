/*
 * Turns settings text into a `ServerData` record, and random bytes into ids and SMS codes. Loading
 * goes from file to text, to JSON object, to record; a failure at any of these steps ends it with
 * no record and a message in `error`. Both generators send eight bytes through the same
 * little-endian read and remainder mapping, but the id draws from the caller's generator and the
 * SMS code from `SecureRandom`.
 */
#include "protocol/server_data.h"

#include <cstring>

#include "engine/random.h"
#include "protocol/settings_file.h"

namespace protocol {
namespace {

// Reads `bytes` as a little-endian signed 64-bit integer.
std::int64_t littleEndianInt64(const unsigned char (&bytes)[8]) {
    // Starts at the highest byte, so byte 0 ends up lowest whatever the host's byte order.
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i)
        u = (u << 8) | bytes[i];
    std::int64_t x;
    // Copies the bit pattern unchanged: eight FF bytes become -1.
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
    // For example, x = -1 leaves remainder -1 and gives 10000001; x = 89999999 leaves 0 and gives
    // 10000000.
    return signedModPlus(x, 89999999, 10000000);
}

std::int64_t ServerData::SmsCodeFromDraw(std::int64_t x) {
    // For example, x = -9000 leaves remainder -1 and gives 1001.
    return signedModPlus(x, 8999, 1000);
}

std::int64_t ServerData::CreateRandomId(engine::Random& random) {
    const std::uint64_t draw = random.nextU64();
    unsigned char bytes[8];
    // Lowest byte first, the order `littleEndianInt64` expects, so a given draw maps to the same
    // id on every host.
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
    const auto root = settings::ParseObject(jsonText, error);
    if (!root)
        return std::nullopt;
    ServerData d;
    using settings::Read;
    // The chain stops at the first key that fails, so `error` names that key and the partly filled
    // record is dropped.
    const bool ok = Read(*root, "connectToVPS", d.connectToVPS, error) &&
                    Read(*root, "serverLocalIP", d.serverLocalIP, error) &&
                    Read(*root, "serverOnlineIP", d.serverOnlineIP, error) &&
                    Read(*root, "serverPort", d.serverPort, error) &&
                    Read(*root, "ccu", d.ccu, error) &&
                    Read(*root, "keepAlive", d.keepAlive, error) &&
                    Read(*root, "databaseName", d.databaseName, error) &&
                    Read(*root, "mongo__URI", d.mongo__URI, error) &&
                    Read(*root, "dataDir", d.dataDir, error) &&
                    Read(*root, "gameVersion", d.gameVersion, error) &&
                    Read(*root, "updateLink", d.updateLink, error) &&
                    Read(*root, "aliveTimeRoom", d.aliveTimeRoom, error) &&
                    Read(*root, "aliveTimeNeedCheck", d.aliveTimeNeedCheck, error) &&
                    Read(*root, "friendTimeExpired", d.friendTimeExpired, error) &&
                    Read(*root, "aliveTimeAction_B", d.aliveTimeAction_B, error) &&
                    Read(*root, "aliveTimeAction_25", d.aliveTimeAction_25, error) &&
                    Read(*root, "roomCapacity", d.roomCapacity, error) &&
                    Read(*root, "startCoinGame", d.startCoinGame, error) &&
                    Read(*root, "priceChaneName", d.priceChaneName, error) &&
                    Read(*root, "timeStartCpuUser", d.timeStartCpuUser, error) &&
                    Read(*root, "startCoinUser", d.startCoinUser, error) &&
                    Read(*root, "passPhrase", d.passPhrase, error);
    if (!ok)
        return std::nullopt;
    // Runs after the file's values are read so that the environment wins. A wrongly typed secret
    // in the file has already failed by then, even if its variable is set.
    settings::OverrideFromEnvironment("CARDGAME_PASS_PHRASE", d.passPhrase);
    settings::OverrideFromEnvironment("CARDGAME_MONGO_URI", d.mongo__URI);
    return d;
}

std::optional<ServerData> LoadServerData(const std::string& path, std::string& error) {
    const auto text = settings::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    auto result = ParseServerData(*text, error);
    // Parse errors don't say which file they came from, so the path is added here; `ReadFile`
    // already includes it.
    if (!result)
        error = path + ": " + error;
    return result;
}

}  // namespace protocol
