// Every console code is served only with the stored admin token: the right token,
// a wrong one, none, an empty or short stored token, and the pause after wrong tries.
#include "tests/server/core/admin/admin_test_support.h"

#include "server/core/rooms/server_room_manager.h"
#include "tests/support/test_shop.h"

namespace {

using admin_test::Console;
using admin_test::kToken;
using protocol::NetMsg_Main;

// A console request: its code and the fields after the token.
struct Request {
    NetMsg_Main code;
    const char* rest;
};

const Request kRequests[] = {
    {NetMsg_Main::getUserBlancedList, "09120000001,0"},
    {NetMsg_Main::getCountAlertNameWaiting, ""},
    {NetMsg_Main::getUserAlertNameList, ""},
    {NetMsg_Main::UserForceChangeName, "10000001"},
    {NetMsg_Main::AddForbiddenName, "badname"},
    {NetMsg_Main::AddMoreFinForClient, "09120000001,5,0"},
    {NetMsg_Main::FullDataWithNumber, "09120000001"},
    {NetMsg_Main::getShopItem, ""},
    {NetMsg_Main::editeShopItem, "1,5,150,1,0"},
    {NetMsg_Main::getShopItemPayment, ""},
    {NetMsg_Main::editeShopItemPayment, "1,1,1,1,1"},
    {NetMsg_Main::editeShopItemPaymentOffer, "1,n,a,1,1,1900000000,1,1,1"},
    {NetMsg_Main::activeGamesOnline, ""},
    {NetMsg_Main::getCountOnlineGame, ""},
    {NetMsg_Main::StartResetCupWeek, ""},
    {NetMsg_Main::StartResetCupMonth, ""},
    {NetMsg_Main::ReadyCloseRoomAndResetServer, ""},
    {NetMsg_Main::IgnoreNameAlert, "10000001"},
    {NetMsg_Main::syncData, ""},
};

// A server with something for every code to read or change.
class Scene : public Console {
  public:
    Scene() {
        // Coarse frames: every wait of the console codes is a multiple of 0.05 s.
        server.frameClock.setStep(0.05);
        Account("10000001", "09120000001", 1000);
        Model_UserNameAlert report;
        report.userName = "10000001";
        db().userNameAlert.insertOne(report);
        ChangeInformation([](Model_ServerInformations& info) { info.canPlay = 1; });
        db().syncData();
        // Stored after the reload: only a reload (48, or an edit's) brings it in.
        db().shopItem.insertOne(testing_support::ShopItem("1", 5, "100", 0, 0));
        auto room = std::make_shared<server::RoomData>();
        room->id = "11111111";
        server.host->links.serverRoomManager.rooms.push_back(room);
    }
    /// Sends the request with `token` as its first field (none: without a token)
    /// and tells whether it was served: a reply, or anything it changes.
    bool Served(const Request& r, const std::optional<std::string>& token) {
        return ServedOn(*console, r, token);
    }
    /// The same on another connection of the console's.
    bool ServedOn(testing_support::TestClient& client, const Request& r,
                  const std::optional<std::string>& token) {
        std::string data = token ? *token : "";
        if (*r.rest != '\0')
            data = token ? data + "," + r.rest : r.rest;
        client.send(protocol::code(r.code), data);
        server.frames(1);
        server.runFor(2);
        const bool replied = !client.receive().empty();
        const Model_UserAccount account = *db().FindAccountWithId("10000001");
        return replied || db().FindFinancialsWithId("10000001")->coin != 1000 ||
               account.userName != "player10000001" || db().forbiddenName.count() != 0 ||
               db().userNameAlert.count() != 1 || db().ReturnServerInformations()->canPlay != 1 ||
               !db().shopCache.itemShops.empty() || db().scoreLog.count() != 0;
    }
};

TEST(AdminToken, EveryCodeIsServedWithTheStoredTokenAndWithNothingElse) {
    const std::string wrong = kToken.substr(0, kToken.size() - 1) + "?";
    // The refusals come first: they must leave the scene as it was, so the right
    // token, last, shows that the request would have done something. Each try comes
    // on a connection of its own, so that no pause for wrong tokens hides a result.
    const struct {
        const char* what;
        std::optional<std::string> stored;
        std::optional<std::string> given;
        bool served;
    } cases[] = {
        {"wrong", kToken, wrong, false},    {"missing", kToken, std::nullopt, false},
        {"empty given", kToken, "", false}, {"none stored", std::nullopt, "", false},
        {"empty stored", "", "", false},    {"short stored", "short", "short", false},
        {"right", kToken, kToken, true},
    };
    for (const Request& r : kRequests) {
        Scene scene;
        for (const auto& c : cases) {
            scene.StoreToken(c.stored);
            auto client = scene.server.connect();
            scene.server.frames(1);
            EXPECT_EQ(scene.ServedOn(*client, r, c.given), c.served)
                << protocol::code(r.code) << " " << c.what;
        }
    }
}

TEST(AdminToken, FiveWrongTokensSilenceTheConnectionForAMinute) {
    Scene scene;
    const Request count{NetMsg_Main::getCountOnlineGame, ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(scene.Served(count, "wrong-token-" + std::to_string(i)));
    EXPECT_FALSE(scene.Served(count, kToken));  // the right token is not even compared

    // Another connection is heard as usual.
    auto other = scene.server.connect();
    scene.server.frames(1);
    other->send(protocol::code(NetMsg_Main::getCountOnlineGame), kToken);
    scene.server.frames(1);
    EXPECT_EQ(other->receive().size(), 1u);

    scene.server.runFor(60);
    EXPECT_TRUE(scene.Served(count, kToken));
}

TEST(AdminToken, ARightTokenClearsTheWrongTriesBeforeIt) {
    Scene scene;
    const Request count{NetMsg_Main::getCountOnlineGame, ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(scene.Served(count, "wrong"));
    EXPECT_TRUE(scene.Served(count, kToken));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(scene.Served(count, "wrong"));
    EXPECT_TRUE(scene.Served(count, kToken));
}

}  // namespace
