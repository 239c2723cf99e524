// Nothing on the profile, score, friends or party-room scenes is drawn over anything
// else, with their lists filled and their panels open.
#include <gtest/gtest.h>

#include "client/lobby/friend_manager.h"
#include "client/lobby/friend_match_manager.h"
#include "tests/client/lobby/layout_check.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby_testing::ClientInScene;
using lobby_testing::LobbyClient;

std::vector<std::string> faultsOf(LobbyClient& c) {
    c.runFor(3);  // toasts and loading marks go
    return lobby_testing::LayoutFaults(lobby::ScreensBottomToTop(*c.engine));
}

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
         [](LobbyClient& c) { c.server->send(24, "سارا,1,95,480|نیما,2,40,100|", 1); }},
        {client::kFriendSceneName,
         [](LobbyClient& c) {
             c.server->send(70, "10000001,سارا,1,-1|10000002,نیما,2,3|", 2);
             c.server->send(70, "10000003,علی,1,-1|", 1);
         }},
        {client::kFriendSceneName,
         [](LobbyClient&) { lobby::FriendManager::Instance()->openAddForm(); }},
        {client::kFriendMatchSceneName,
         [](LobbyClient& c) {
             c.server->send(28, "سارا,1,480,95,12345678|نیما,2,0,0,22222222", 2);
         }},
        {client::kFriendMatchSceneName,
         [](LobbyClient& c) {
             lobby::FriendMatchManager::Instance()->FriendListAvailable();
             c.server->send(79, "10000001,سارا,1,-1|10000002,نیما,2,3");
         }},
        {client::kFriendMatchSceneName,
         [](LobbyClient&) { lobby::FriendMatchManager::Instance()->OpenRequestRemoveRoom(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.scene);
        auto c = ClientInScene(k.scene, [](client::Connection& connection) {
            connection.roomId = "555";
            connection.roomIdOwner = lobby_testing::kOwnId;
        });
        k.fill(*c);
        c->frames(8);
        for (const auto& fault : faultsOf(*c))
            ADD_FAILURE() << fault;
    }
}

}  // namespace
