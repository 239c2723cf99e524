// The session: a connection speaks only for the account its login bound it to.
// And the hello after a connect (47), which the session guards.
#include <gtest/gtest.h>

#include "server/services/storage/device_credential.h"
#include "tests/server/core/login_test_support.h"
#include "tests/support/test_accounts.h"

namespace login_test {
namespace {

// Shared by the stored account and the login request; the two must agree for the login to find the
// account.
constexpr const char* kDevice = "5b1e7d0c9a2f4e6b8c3d1a0f9e8d7c6b";

class Session : public LoginFixture {
  protected:
    /// A stored account that a code-5 login can reach.
    void storeAccount(const std::string& id, const std::string& phone, int internalId = -1) {
        // Only the digest of the device id goes into the record, while the login sends the id
        // itself. The 40 coins are what a served coin request answers with.
        testing_support::TestAccount a;
        a.id = id;
        a.userName = "p" + id;
        a.phoneNumber = phone;
        a.deviceId = DeviceCredentialDigest(kDevice);
        a.internalId = internalId;
        a.coin = 40;
        a.dateVip = std::nullopt;
        a.dateWheel = std::nullopt;
        testing_support::InsertAccount(db(), a);
    }
    // Logs in with the device id and phone of a stored account, gives the server 1.6 s to finish,
    // then drops the login's messages. What a test reads afterwards was caused by its own
    // requests.
    Client storedLogin(const std::string& phone) {
        Client client = connect();
        request(client, NetMsg_Main::clientWantEvaluationLoginData,
                std::string(kDevice) + "," + phone);
        server.runFor(1.6);
        client.clear();
        return client;
    }
};

TEST_F(Session, ARequestNamingAnotherAccountIsDropped) {
    storeAccount("11111111", "09121111111");
    storeAccount("22222222", "09122222222");
    Client mine = storedLogin("09121111111");

    // Both requests carry an id that exists but is not the one this connection is bound to. They
    // are dropped without any answer.
    request(mine, NetMsg_Main::ClientUpdateLocalCoin, "22222222");
    request(mine, NetMsg_Main::sayhelloToServer, "22222222");
    EXPECT_TRUE(mine.pump().empty());
    EXPECT_EQ(db().FindAccountWithId("22222222")->internalId, -1) << "the hello did not act";

    // The same request with the connection's own id is answered, so the silence above was due to
    // the id and not to the request.
    request(mine, NetMsg_Main::ClientUpdateLocalCoin, "11111111");
    const auto own = mine.withCode(code(NetMsg_Main::ClientUpdateLocalCoin));
    ASSERT_EQ(own.size(), 1u) << "its own account is served";
    EXPECT_EQ(own[0].data, "40");
}

TEST_F(Session, AnUnboundConnectionCannotSpeakForAnyAccount) {
    storeAccount("11111111", "09121111111");
    // The second seat's user has no stored account; only his seat can show whether the hello
    // acted.
    const auto room = playingRoom({"11111111", "33333333"});
    // Each seat starts in a state that an accepted hello would change: isConnect would become
    // true, and out would become left.
    room->inRoomUserDatas[0].isConnect = false;
    room->inRoomUserDatas[1].isDead = server::SeatStatus::out;

    Client stranger = connect();
    request(stranger, NetMsg_Main::sayhelloToServer, "11111111");
    request(stranger, NetMsg_Main::sayhelloToServer, "33333333");
    request(stranger, NetMsg_Main::ClientUpdateLocalCoin, "11111111");
    // Extra frames, so that a late answer would have arrived before the check.
    server.frames(2);
    EXPECT_TRUE(stranger.pump().empty());
    EXPECT_EQ(db().FindAccountWithId("11111111")->internalId, -1);
    EXPECT_FALSE(room->inRoomUserDatas[0].isConnect);
    EXPECT_EQ(room->inRoomUserDatas[1].isDead, server::SeatStatus::out);
}

TEST_F(Session, HelloMarksTheAccountOnlineAndItsSeats) {
    storeAccount("11111111", "09121111111");
    // Three rooms, one for each outcome: a dropped seat still in play, a seat already out, and a
    // room still filling, which the hello must leave alone.
    const auto inPlay = playingRoom({"44444444", "11111111"});
    inPlay->inRoomUserDatas[1].isConnect = false;
    const auto out = playingRoom({"11111111", "55555555"});
    out->inRoomUserDatas[0].isDead = server::SeatStatus::out;
    const auto filling = playingRoom({"11111111"}, server::RoomPhase::roomFilling);
    filling->inRoomUserDatas[0].isConnect = false;
    filling->inRoomUserDatas[0].isDead = server::SeatStatus::out;

    Client client = storedLogin("09121111111");
    // The login's own return check already walked the rooms; put the seats back.
    inPlay->inRoomUserDatas[1].isConnect = false;
    out->inRoomUserDatas[0].isDead = server::SeatStatus::out;
    // Undoes the login's online mark, so the internalId checked below can only come from the
    // hello.
    db().DisconnectUser(*db().FindAccountWithId("11111111"));
    client.clear();

    request(client, NetMsg_Main::sayhelloToServer, "11111111");
    EXPECT_EQ(db().FindAccountWithId("11111111")->internalId,
              client.connection().InternalIdForRecord());
    EXPECT_TRUE(inPlay->inRoomUserDatas[1].isConnect);
    // Moving the seat from out to left goes with sending loseGame. The changed status is what
    // keeps a later hello from sending it again.
    EXPECT_EQ(out->inRoomUserDatas[0].isDead, server::SeatStatus::left);
    EXPECT_EQ(client.withCode(code(NetMsg_Main::loseGame)).size(), 1u);
    EXPECT_FALSE(filling->inRoomUserDatas[0].isConnect) << "a filling room is not touched";
    EXPECT_EQ(filling->inRoomUserDatas[0].isDead, server::SeatStatus::out);

    request(client, NetMsg_Main::sayhelloToServer, "11111111");
    // The inbox still holds the first message, so a total of one means the second hello added
    // none.
    EXPECT_EQ(client.withCode(code(NetMsg_Main::loseGame)).size(), 1u) << "15 only once";
}

TEST_F(Session, ALoginBindsOnlyItsOwnConnection) {
    storeAccount("11111111", "09121111111");
    Client mine = storedLogin("09121111111");
    Client other = connect();
    // Both connections have a session; only the one that logged in has a user id in it.
    EXPECT_EQ(server.host->SessionOf(mine.connection())->userId, "11111111");
    EXPECT_FALSE(server.host->SessionOf(other.connection())->userId);
}

}  // namespace
}  // namespace login_test
