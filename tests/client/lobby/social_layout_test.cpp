// Nothing on the profile, score, friends or party-room scenes is drawn over anything
// else, with their lists filled and their panels open, and the longest names stay in
// their places.
#include <gtest/gtest.h>

#include <string>

#include "client/lobby/friend_manager.h"
#include "client/lobby/friend_match_manager.h"
#include "tests/client/lobby/layout_check.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby_testing::ClientInScene;
using lobby_testing::kLongestName;
using lobby_testing::LobbyClient;

// An empty result means the scene passes. The two checks are merged into one list: boxes drawn
// over each other, and texts holding the longest name that do not fit their place.
std::vector<std::string> faultsOf(LobbyClient& c) {
    c.runFor(3);  // toasts and loading marks go
    const auto screens = lobby::ScreensBottomToTop(*c.engine);
    auto faults = lobby_testing::LayoutFaults(screens);
    for (auto& unfitted : lobby_testing::UnfittedTextsHolding(screens, kLongestName))
        faults.push_back(std::move(unfitted));
    return faults;
}

// A row of a friends list or a seat list: `id,name,rest`.
std::string row(const char* id, const std::string& name, const char* rest) {
    return std::string(id) + "," + name + "," + rest + "|";
}

// Each case gets a fresh client, so a panel left open by one cannot cover the next; that is why
// the same scene can be listed more than once.
TEST(SocialLayout, NothingIsDrawnOverAnythingElse) {
    struct Case {
        const char* scene;
        std::function<void(LobbyClient&)> fill;
    } cases[] = {
        {client::kProfileSceneName,
         [](LobbyClient& c) {
             const char* parts[] = {"1", "2", "1,2,3", "0,2", "0", "0,1"};
             for (int h = 1; h <= 6; ++h)
                 c.server->send(29, parts[h - 1], h);
         }},
        {client::kScoreSceneName,
         [](LobbyClient& c) {
             // 2147483647 is the largest signed 32-bit number, so the row has a ten-digit figure
             // beside the longest name.
             c.server->send(24, std::string(kLongestName) + ",1,95,2147483647|نیما,2,40,100|", 1);
         }},
        {client::kFriendSceneName,
         [](LobbyClient& c) {
             // `row` ends with "|", so the joined text is two complete rows, the long name first
             // and a short one after it.
             c.server->send(70, row("10000001", kLongestName, "1,-1") + "10000002,نیما,2,3|", 2);
             c.server->send(70, row("10000003", kLongestName, "1,-1"), 1);
         }},
        {client::kFriendSceneName,
         [](LobbyClient&) { lobby::FriendManager::Instance()->openAddForm(); }},
        {client::kFriendMatchSceneName,
         [](LobbyClient& c) {
             c.server->send(28,
                            std::string(kLongestName) + ",1,480,95,12345678|" + kLongestName +
                                ",2,2147483647,999999,22222222",
                            2);
         }},
        {client::kFriendMatchSceneName,
         [](LobbyClient& c) {
             // The friend list is asked for before its reply is sent, so the rows arrive with the
             // list already open.
             lobby::FriendMatchManager::Instance()->FriendListAvailable();
             c.server->send(79, row("10000001", kLongestName, "1,-1") + "10000002,نیما,2,3");
         }},
        {client::kFriendMatchSceneName,
         [](LobbyClient&) { lobby::FriendMatchManager::Instance()->OpenRequestRemoveRoom(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.scene);
        // These values are set before the scene loads, so its start already sees them. The room's
        // owner equals the account's own id, which makes the player the owner of room 555.
        auto c = ClientInScene(k.scene, [](client::Connection& connection) {
            connection.userName = kLongestName;
            connection.roomId = "555";
            connection.roomIdOwner = lobby_testing::kOwnId;
        });
        k.fill(*c);
        // Gives the replies time to arrive and be drawn before the screen is measured.
        c->frames(8);
        for (const auto& fault : faultsOf(*c))
            ADD_FAILURE() << fault;
    }
}

}  // namespace
