// The client reads the server's settings file plus its store name.
#include <gtest/gtest.h>

#include <fstream>

#include "client/lobby/client_settings.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using client::MyAppStore;

// Feeds JSON text to lobby::ParseClientSettings and a file on disk to lobby::LoadClientSettings,
// then checks that each call gives either settings or nothing plus a filled error string. The
// table covers absent keys, store names that differ only in case, and values of the wrong type.
// The later tests check the fields of a whole file and what an error text may contain.
TEST(ClientSettings, ReadsTheSharedRecordAndTheStore) {
    const struct {
        const char* json;
        bool ok;
        MyAppStore store;
    } cases[] = {
        {R"({"serverPort": 7001, "passPhrase": "p"})", true, MyAppStore::cafebazaar},
        {R"({"appStore": "myket"})", true, MyAppStore::myket},
        {R"({"appStore": "ios"})", true, MyAppStore::ios},
        {R"({"appStore": "googleplay"})", true, MyAppStore::googleplay},
        {R"({"appStore": "Myket"})", false, {}},
        {R"({"appStore": 1})", false, {}},
        {R"({"appStore": ""})", false, {}},
        {R"({"serverPort": "seven"})", false, {}},
        {R"({"rewardedVideoKey": 5})", false, {}},
        {R"({"rewardedVideoZone": ["a"]})", false, {}},
        {R"(["not", "an", "object"])", false, {}},
        {"not json", false, {}},
    };
    for (const auto& c : cases) {
        // A new string for each case, so the non-empty check below cannot be met by text left from
        // an earlier one.
        std::string error;
        const auto settings = lobby::ParseClientSettings(c.json, error);
        ASSERT_EQ(settings.has_value(), c.ok) << c.json << " " << error;
        if (settings) {
            EXPECT_EQ(settings->store, c.store) << c.json;
        } else {
            EXPECT_FALSE(error.empty()) << c.json;
        }
    }
}

TEST(ClientSettings, LoadsTheServersExampleFileShape) {
    testing_support::TempFolder folder;
    const auto path = folder.path() / "settings.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is loaded.
    std::ofstream(path) << R"({"serverLocalIP": "127.0.0.1", "serverPort": 7010,
        "passPhrase": "SecretPhrase-xyz", "gameVersion": "7", "smsKey": "ignored",
        "appStore": "myket", "rewardedVideoKey": "abc", "rewardedVideoZone": "0f"})";
    std::string error;
    const auto settings = lobby::LoadClientSettings(path.string(), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->serverData.serverPort, 7010);
    EXPECT_EQ(settings->serverData.gameVersion, "7");
    EXPECT_EQ(settings->serverData.passPhrase, "SecretPhrase-xyz");
    EXPECT_EQ(settings->store, MyAppStore::myket);
    EXPECT_EQ(settings->rewardedVideoKey, "abc");
    EXPECT_EQ(settings->rewardedVideoZone, "0f");

    // The same error string is used again, and it must now name the file that could not be read.
    EXPECT_FALSE(lobby::LoadClientSettings((folder.path() / "missing.json").string(), error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST(ClientSettings, AnErrorNeverQuotesThePassPhrase) {
    std::string error;
    // The phrase also stands as the store name, so the parse fails on that very value and an error
    // quoting the bad store would show it.
    EXPECT_FALSE(lobby::ParseClientSettings(
        R"({"passPhrase": "TopSecretPhrase", "appStore": "TopSecretPhrase"})", error));
    EXPECT_EQ(error.find("TopSecretPhrase"), std::string::npos) << error;
}

}  // namespace
