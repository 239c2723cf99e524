// Reading the settings file: defaults, overrides from the environment, and errors
// that never show a secret.
#include <cstdlib>

#include <gtest/gtest.h>

#include "protocol/server_data.h"

namespace {

// The expected capacity is read from a default-constructed ServerData instead of a literal, so a
// changed default does not break this test. The port is compared with the number in the JSON.
TEST(ServerSettings, AbsentKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    std::string error;
    const auto d = protocol::ParseServerData(R"({"serverPort": 9000, "somethingElse": 1})", error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->serverPort, 9000);
    EXPECT_EQ(d->roomCapacity, protocol::ServerData{}.roomCapacity);
}

TEST(ServerSettings, BadValuesAreRefusedWithTheKeyNamedButNotTheValue) {
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"serverPort": 70000})", "serverPort"},
        {R"({"serverPort": "7777"})", "serverPort"},
        {R"({"passPhrase": 12345})", "passPhrase"},
        {R"({"connectToVPS": "yes"})", "connectToVPS"},
        {R"({"ccu": 1.5})", "ccu"},
    };
    // Each case gets a fresh error string, so text left by an earlier case cannot satisfy the
    // search for the key.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(protocol::ParseServerData(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        // Of these rows only the passPhrase one contains 12345, so that is where this check can
        // catch a message that repeats a secret.
        EXPECT_EQ(error.find("12345"), std::string::npos) << error;
    }
    std::string error;
    // An array is valid JSON but not an object, and the lone brace is cut short. Both must be
    // refused.
    EXPECT_FALSE(protocol::ParseServerData("[1,2]", error));
    EXPECT_FALSE(protocol::ParseServerData("{", error));
}

TEST(ServerSettings, TheEnvironmentOverridesTheSecrets) {
    ::setenv("CARDGAME_PASS_PHRASE", "FromTheEnvironment0123", 1);
    std::string error;
    // The variable is unset right after parsing and before the assertion, because a failed ASSERT
    // returns from the test and would leave it set for later tests in the process.
    const auto d = protocol::ParseServerData(R"({"passPhrase": "FromTheFile0123456789a"})", error);
    ::unsetenv("CARDGAME_PASS_PHRASE");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->passPhrase, "FromTheEnvironment0123");
}

TEST(ServerSettings, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(protocol::LoadServerData("/nonexistent/settings.json", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
