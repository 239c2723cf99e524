// The server-only settings: the SMS service and the code-6 switch.
#include <cstdlib>

#include <gtest/gtest.h>

#include "server/host/server_settings.h"

namespace {

// The first text holds only a key that is not among these settings. It must be accepted, with
// every setting below left at its default, since other settings live in the same file. The second
// text gives each of them a value and shows that it replaces the default.
TEST(ServerOnlySettings, AreReadFromTheSharedFileWithSafeDefaults) {
    std::string error;
    const auto none = server::ParseServerSettings(R"({"serverPort": 7777})", error);
    ASSERT_TRUE(none) << error;
    // No SMS key is given, so the service counts as not configured; that is not a parse error.
    EXPECT_FALSE(none->sms.complete());
    EXPECT_FALSE(none->loginWithNameEnabled);
    EXPECT_EQ(none->connectionsPerAddress, 64u);
    EXPECT_EQ(none->loginWaitSeconds, 900u) << "longer than the 600 s of an SMS code";

    const auto set = server::ParseServerSettings(
        R"({"smsAddress": "http://127.0.0.1:7780/x", "smsKey": "k=", "smsTemplateId": "t",
            "smsSender": "+98100", "loginWithNameEnabled": true, "connectionsPerAddress": 8,
            "loginWaitSeconds": 1200})",
        error);
    ASSERT_TRUE(set) << error;
    EXPECT_TRUE(set->sms.complete());
    EXPECT_EQ(set->sms.address, "http://127.0.0.1:7780/x");
    EXPECT_EQ(set->sms.key, "k=");
    EXPECT_TRUE(set->loginWithNameEnabled);
    EXPECT_EQ(set->connectionsPerAddress, 8u);
    EXPECT_EQ(set->loginWaitSeconds, 1200u);
}

// Each case pairs a text with the key at fault. The wrong values are a number, a string, an array
// and a negative count.
TEST(ServerOnlySettings, BadValuesNameTheKeyButNeverTheValue) {
    const char* cases[][2] = {
        {R"({"smsKey": 123456789})", "smsKey"},
        {R"({"loginWithNameEnabled": "yes"})", "loginWithNameEnabled"},
        {R"({"smsAddress": ["123456789"]})", "smsAddress"},
        {R"({"connectionsPerAddress": -123456789})", "connectionsPerAddress"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(server::ParseServerSettings(c[0], error)) << c[0];
        EXPECT_NE(error.find(c[1]), std::string::npos) << error;
        // The digits stand for a value from the file. Keeping them out of the message means a
        // mistyped SMS key is not repeated wherever the error is shown.
        EXPECT_EQ(error.find("123456789"), std::string::npos) << error;
    }
}

TEST(ServerOnlySettings, TheEnvironmentOverridesTheKey) {
    ::setenv("CARDGAME_SMS_KEY", "FromTheEnvironment=", 1);
    std::string error;
    // The file has a key too, so the result shows which source wins.
    const auto s = server::ParseServerSettings(R"({"smsKey": "FromTheFile="})", error);
    ::unsetenv("CARDGAME_SMS_KEY");
    // Checked only after the variable is removed, because a failed ASSERT leaves the test at once
    // and would leave the variable set for later tests.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sms.key, "FromTheEnvironment=");
}

}  // namespace
