// The return check after a login and the timed reconnection into running matches;
// and the disconnect steps that mark a player gone from his rooms.
#include <algorithm>

#include <gtest/gtest.h>

#include "server/services/storage/device_credential.h"
#include "tests/server/core/login_test_support.h"
#include "tests/support/test_accounts.h"

namespace login_test {
namespace {

// The login sends this value as it is, while the accounts store its digest.
constexpr const char* kDevice = "a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5";
constexpr const char* kId = "11111111";
constexpr const char* kPhone = "09121111111";

class Reconnection : public LoginFixture {
  protected:
    // All three accounts share one device, so the phone number is what tells them apart at login.
    // The other two numbers are built from the id: 22222222 gives 09122222222.
    Reconnection() {
        for (const std::string id : {kId, "22222222", "33333333"}) {
            testing_support::TestAccount a;
            a.id = id;
            a.userName = "p" + id;
            a.phoneNumber = id == kId ? kPhone : "0912" + id.substr(0, 7);
            a.deviceId = DeviceCredentialDigest(kDevice);
            a.dateVip = std::nullopt;
            a.dateWheel = std::nullopt;
            testing_support::InsertAccount(db(), a);
        }
        // With steps of 0.01 the tolerance of 0.05 used below is five steps.
        server.frameClock.setStep(0.01);
    }

    /// The stored login of kId; runs until the push's return check has run.
    Client login() {
        Client client = connect();
        request(client, NetMsg_Main::clientWantEvaluationLoginData,
                std::string(kDevice) + "," + kPhone);
        // The return check is due 1.5 seconds after the login request. Running for 1.52 goes just
        // past it, and the clear then removes the login's own answers, so a test sees just what
        // the check starts.
        checkAt = server.frameClock.now() + 1.5;
        server.runFor(1.52);
        client.clear();
        return client;
    }

    /// The messages that arrive over `seconds`, timed from the return check.
    Arrivals collect(Client& client, double seconds) { return arrivals(client, seconds, checkAt); }

    // Each login overwrites it, so times collected after a second login count from that one.
    double checkAt = 0;
};

// Keeps the order and the arrival times, so the entries at one index of different filtered lists
// can be compared.
Arrivals only(const Arrivals& got, NetMsg_Main what) {
    Arrivals out;
    std::copy_if(got.begin(), got.end(), std::back_inserter(out),
                 [&](const auto& m) { return m.first.oprator == code(what); });
    return out;
}

TEST_F(Reconnection, TwoPlayingRoomsGiveTwoTimedSequences) {
    // The player sits second in one room and first in the other, so his seat has to be found by id
    // and not by position.
    const auto first = playingRoom({"22222222", kId});
    const auto second = playingRoom({kId, "33333333"});
    first->inRoomUserDatas[1].isConnect = false;
    second->inRoomUserDatas[0].isConnect = false;
    Client client = login();

    // The last message is due at 10 seconds, so 11 covers the whole sequence.
    const auto got = collect(client, 11);
    const auto ids = only(got, NetMsg_Main::ReconnectToGame);
    const auto deals = only(got, NetMsg_Main::gameInitFromServer);
    const auto starts = only(got, NetMsg_Main::forceStartGame);
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_EQ(deals.size(), 2u);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(ids[0].first.data, first->id);
    EXPECT_EQ(ids[1].first.data, second->id);
    // Both rooms have the same times, 2, 7 and 10 seconds, so the sequences run side by side; one
    // after the other, the second would come later.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(ids[i].second, 2, 0.05);
        EXPECT_NEAR(deals[i].second, 7, 0.05);
        EXPECT_NEAR(starts[i].second, 10, 0.05);
    }
    EXPECT_TRUE(first->inRoomUserDatas[1].isConnect);
    EXPECT_TRUE(second->inRoomUserDatas[0].isConnect);
    // The data is a moment in unix time, the current second plus the idle time of a turn, and not
    // a remaining duration.
    EXPECT_EQ(starts[0].first.data,
              std::to_string(server.unixClock.nowSeconds() + server::kIdleTurnSeconds));
}

TEST_F(Reconnection, ASeatThatIsOutBecomesLeftAndGetsNoSequence) {
    // The same id holds two seats, the first of which is put out on the next line.
    const auto room = playingRoom({kId, "22222222", kId});
    room->inRoomUserDatas[0].isDead = server::SeatStatus::out;
    Client client = login();
    EXPECT_EQ(room->inRoomUserDatas[0].isDead, server::SeatStatus::left);
    const auto got = collect(client, 11);
    // The walk goes on past a seat that is out: a later seat in play still comes back.
    EXPECT_EQ(only(got, NetMsg_Main::ReconnectToGame).size(), 1u);
}

TEST_F(Reconnection, ARoomDestroyedInTheMiddleEndsItsSequenceQuietly) {
    const auto kept = playingRoom({kId, "22222222"});
    {
        const auto doomed = playingRoom({kId, "33333333"});
        Client client = login();
        // Three seconds lie between the first message at 2 and the deal at 7, so both sequences
        // are under way when the room goes.
        const auto before = collect(client, 3);
        EXPECT_EQ(only(before, NetMsg_Main::ReconnectToGame).size(), 2u);
        // The registry lets go of the room; only the sequence still holds it.
        auto& rooms = registry().rooms;
        rooms.erase(std::remove(rooms.begin(), rooms.end(), doomed), rooms.end());
        // Runs to about 12 seconds, past the deal and the start, so the single deal left must be
        // that of the kept room.
        const auto after = collect(client, 9);
        const auto deals = only(after, NetMsg_Main::gameInitFromServer);
        ASSERT_EQ(deals.size(), 1u);
        EXPECT_EQ(only(after, NetMsg_Main::forceStartGame).size(), 1u);
    }
    // Checked after the block has released the client and the room: neither the finished sequence
    // nor the broken one may leave a routine behind.
    EXPECT_EQ(server.host->activeRoutines(), 0u);
}

TEST_F(Reconnection, AMatchThatEndsOrAPlayerWhoLeavesStopsTheSequence) {
    const auto room = playingRoom({kId, "22222222"});
    Client client = login();
    collect(client, 3);
    // The room stays registered here and only its phase changes, so the sequence has to look at
    // the phase again before it sends the deal.
    room->inGame = server::RoomPhase::roomClosing;
    EXPECT_TRUE(only(collect(client, 8), NetMsg_Main::gameInitFromServer).empty());

    const auto again = playingRoom({kId, "33333333"});
    Client back = login();
    collect(back, 3);
    back.link->disconnect();
    // Long enough for the whole sequence to have run, so a routine still active now would be
    // stuck.
    server.runFor(9);
    EXPECT_EQ(server.host->activeRoutines(), 0u);
    EXPECT_FALSE(again->inRoomUserDatas[0].isConnect) << "the disconnect marked the seat";
}

TEST_F(Reconnection, FriendRoomsAreLeftOnLogin) {
    // Owned by the player: ended. Another owner's: the player's seat goes.
    const auto owned = playingRoom({kId, "22222222"}, server::RoomPhase::partyFull);
    // The owner is set after the room is built and must be in place before the login, because the
    // return check decides by it whether to end the room or give up the seat.
    owned->ownerID = kId;
    const auto joined = playingRoom({"33333333", kId}, server::RoomPhase::partyFull);
    joined->ownerID = "33333333";
    Client client = login();
    EXPECT_EQ(owned->inGame, server::RoomPhase::roomClosing);
    // The room was full, and the freed seat opens it again for its owner.
    EXPECT_EQ(joined->inGame, server::RoomPhase::partyOpen);
    ASSERT_EQ(joined->inRoomUserDatas.size(), 1u);
    EXPECT_EQ(joined->inRoomUserDatas[0].id, "33333333");
}

TEST_F(Reconnection, ADisconnectMarksTheSeatsLeavesFriendRoomsAndGoesOffline) {
    Client client = login();
    // Both rooms are made after the login; otherwise the return check would already have taken the
    // player out of the friend room.
    const auto match = playingRoom({kId, "22222222", kId});
    const auto party = playingRoom({"33333333", kId}, server::RoomPhase::partyOpen);
    party->ownerID = "33333333";
    client.link->disconnect();
    server.frames(2);
    EXPECT_FALSE(match->inRoomUserDatas[0].isConnect);
    EXPECT_TRUE(match->inRoomUserDatas[2].isConnect) << "only the first seat with the id";
    EXPECT_EQ(party->inRoomUserDatas.size(), 1u);
    // The account is read from the store again, where -1 in this field marks a player without a
    // connection.
    EXPECT_EQ(db().FindAccountWithId(kId)->internalId, -1);
}

}  // namespace
}  // namespace login_test
