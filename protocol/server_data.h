// `ServerData`: the configuration record shared by the server, the player client
// and the console, read from a JSON settings file at start-up. No code writes
// its fields after loading.
//
// Secrets (`passPhrase`, `mongo__URI`, the SMS key) live only in the settings file
// or in the environment; nothing prints them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Random;
}

namespace protocol {

struct ServerData {
    // Where the clients connect.
    bool connectToVPS = false;  // true: resolve serverOnlineIP; false: serverLocalIP
    std::string serverLocalIP = "127.0.0.1";
    std::string serverOnlineIP;
    std::uint16_t serverPort = 7777;  // bound on every IPv4 address by the server
    int ccu = 1000;                   // initial capacity of the connection list (no limit)
    int keepAlive = 0;                // nothing reads it

    // Storage.
    std::string databaseName = "cardgame";
    std::string mongo__URI;        // secret: connection string of a document database
    std::string dataDir = "data";  // folder of the embedded store

    // Versions.
    std::string gameVersion = "1";  // integer text
    std::string updateLink;

    // Timers, in seconds, and sizes.
    int aliveTimeRoom = 3600;
    int aliveTimeNeedCheck = 600;
    int friendTimeExpired = 600;
    int aliveTimeAction_B = 20;
    int aliveTimeAction_25 = 25;
    int roomCapacity = 5;
    int startCoinGame = 1000;
    int priceChaneName = 100;
    int timeStartCpuUser = 10;
    int startCoinUser = 2;

    // The shared pass phrase of the message cipher (secret).
    std::string passPhrase;

    /// An 8-digit id (10000000 to 99999998) from 8 bytes of `random`, read as a
    /// signed little-endian 64-bit integer x: |x mod 89999999| + 10000000, the
    /// remainder carrying the sign of x.
    static std::int64_t CreateRandomId(engine::Random& random);
    /// The mapping alone, for a drawn value x.
    static std::int64_t RandomIdFromDraw(std::int64_t x);
    /// A 4-digit SMS code (1000 to 9998) from the CSPRNG.
    static std::int64_t CreateSmsCode();
    /// The mapping alone: |x mod 8999| + 1000.
    static std::int64_t SmsCodeFromDraw(std::int64_t x);
};

/// Reads the settings file (JSON object; unknown keys are ignored, absent keys keep
/// their defaults). Environment variables override the secrets:
/// CARDGAME_PASS_PHRASE and CARDGAME_MONGO_URI. On failure returns nothing and puts
/// a message in `error` (the message never contains a secret's value).
std::optional<ServerData> LoadServerData(const std::string& path, std::string& error);

/// The same from an already-parsed JSON text (for tests and for clients).
std::optional<ServerData> ParseServerData(const std::string& jsonText, std::string& error);

}  // namespace protocol
