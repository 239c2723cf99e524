// The version check (2, then 56, 58, 94) and the tutorial link (55), read from the
// server-information record of a freshly seeded store.
#include <gtest/gtest.h>

#include "protocol/message_codes.h"
#include "server/services/storage/mongo.h"
#include "tests/support/server_harness.h"

namespace {

using protocol::Net_Message;
using protocol::NetMsg_Main;

// The client is declared after the server because its initialiser connects to it. The frame in
// SetUp lets the server take in the connection before a test sends anything.
struct VersionCheck : ::testing::Test {
    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> client = server.connect();
    void SetUp() override { server.frames(1); }

    // Reads the stored record, lets the caller change it and writes it back whole, so fields the
    // caller leaves alone keep their values. A failed ASSERT here leaves this helper but not the
    // calling test.
    void setInformation(const std::function<void(Model_ServerInformations&)>& change) {
        auto info = server.host->links.db.ReturnServerInformations();
        ASSERT_TRUE(info);
        change(*info);
        ASSERT_TRUE(server.host->links.db.serverInformations.replaceOne({}, *info));
    }
    // Sends one request and returns what a single frame brought back. Receiving empties the
    // client's queue, so repeated calls do not mix their replies.
    std::vector<Net_Message> ask(int code, const std::string& data) {
        client->send(code, data);
        server.frames(1);
        return client->receive();
    }
};

// A missing text becomes "<null>", so a reply without data cannot pass for one with empty data.
std::vector<std::pair<int, std::string>> codesAndData(const std::vector<Net_Message>& replies) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& r : replies)
        out.emplace_back(r.oprator, r.data.value_or("<null>"));
    return out;
}

TEST_F(VersionCheck, ASeededStoreAnswersWithTheBuildVersionAndEmptySwitches) {
    const auto replies = ask(protocol::code(NetMsg_Main::checkUpdate), "googleplay");
    // The order counts as well as the content: the version and link, joined by a semicolon, come
    // first, followed by the three switches.
    const auto expected = std::vector<std::pair<int, std::string>>{
        {2, server.host->serverData.gameVersion + ";" + server.host->serverData.updateLink},
        {56, ""},
        {58, ""},
        {94, ""}};
    EXPECT_EQ(codesAndData(replies), expected);
}

TEST_F(VersionCheck, TheStoreNameChoosesTheUpdateLink) {
    setInformation([](Model_ServerInformations& info) {
        info.gameActiveVersion = "7";
        info.updateLink = "https://example.invalid/app";
        info.updateLinkBazaar = "https://example.invalid/bazaar";
        info.canWheelp = "1";
        info.canRate = "0";
        info.canDailyGift = "1";
    });
    // The store name is matched exactly, capitals included. The last row differs from the first in
    // case alone and gets the general link, as do an unknown and an empty name.
    const struct {
        const char* store;
        const char* link;
    } cases[] = {{"cafebazaar", "https://example.invalid/bazaar"},
                 {"myket", "https://example.invalid/app"},
                 {"", "https://example.invalid/app"},
                 {"CafeBazaar", "https://example.invalid/app"}};
    for (const auto& c : cases) {
        const auto replies = ask(protocol::code(NetMsg_Main::checkUpdate), c.store);
        const auto expected = std::vector<std::pair<int, std::string>>{
            {2, std::string("7;") + c.link}, {56, "1"}, {58, "0"}, {94, "1"}};
        EXPECT_EQ(codesAndData(replies), expected) << c.store;
    }
}

TEST_F(VersionCheck, TutorialLinkIsTheStoredText) {
    setInformation(
        [](Model_ServerInformations& info) { info.linkTutorial = "https://example.invalid/t"; });
    const auto replies = ask(protocol::code(NetMsg_Main::linkTutorial), "");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].oprator, 55);
    EXPECT_EQ(replies[0].data, "https://example.invalid/t");
}

TEST_F(VersionCheck, ANullDataTextCountsAsAnEmptyStoreName) {
    // The data is never set on this message, which ask() cannot express because it passes a
    // string. The four replies show that the check still runs to its end.
    Net_Message m;
    m.oprator = protocol::code(NetMsg_Main::checkUpdate);
    client->send(m);
    server.frames(1);
    EXPECT_EQ(client->receive().size(), 4u);
}

}  // namespace
