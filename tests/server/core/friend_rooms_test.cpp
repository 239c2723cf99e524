// Friend rooms: create (74), start (89), end (76), the guest's exit, and the tick's
// friend-room rules (readiness 88, expiry 75, the cancel of a dealt one).
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;
namespace RoomPhase = server::RoomPhase;

// These texts are compared whole with what a player receives, so changing a single character on
// either side fails the tests.
constexpr const char* kNoCoins = "برای ساخت اتاق بازی دوستانه سکه ندارید.";
constexpr const char* kTooManyRooms = "متاسفانه فعلا نمی توانید اتاق بسازید بعدا تلاش کنید";
constexpr const char* kNotReady = "اتاق آماده نیست";

class FriendRooms : public RoomsFixture {
  protected:
    // Writes the invitation straight into the store, without a request and without checking that
    // the invited user has an account. Tests use it to see whether the invitations go away
    // together with the room.
    void invite(const std::string& roomId, const std::string& userId) {
        Model_PartyRequest invitation;
        invitation.roomID = roomId;
        invitation.userIDInvited = userId;
        invitation.time = 1;
        db().partyRequest.insertOne(invitation);
    }
    std::int64_t invitationsOf(const std::string& roomId) {
        return db().partyRequest.count(store::Filter().eq("roomID", roomId));
    }
    /// A friend room of `owner` with four more seats of online guests.
    RoomPtr fullFriendRoom(Player& owner, std::vector<Player>& guests, int phase) {
        // The owner's seat gets false where the guests get true: he has not reported ready. The
        // cancel test depends on this difference to decide who pays.
        std::vector<server::InRoomUserData> seats{Seat(owner.id, false, 3)};
        for (int i = 0; i < 4; ++i) {
            // Guests get the ids 91000000 to 91000003 and exactly the friend fee, so a charge
            // would show in their balance. The ids are fixed, so a second call in one test would
            // reuse them.
            guests.push_back(online("9100000" + std::to_string(i), kFriendFee));
            seats.push_back(Seat(guests.back().id, true, 3));
        }
        return makeRoom(seats, phase, owner.id);
    }
};

TEST_F(FriendRooms, CreationNeedsTheFriendTypesFeeAndChargesNothing) {
    struct Case {
        int coins;
        bool created;
    };
    // Gives each case its own owner, 90000000 to 90000002, so a room or message from one case
    // cannot affect the next.
    int next = 0;
    // The last two cases lie on either side of the limit: one coin below the fee is refused,
    // exactly the fee is enough.
    for (const Case c : {Case{99, false}, Case{kFriendFee - 1, false}, Case{kFriendFee, true}}) {
        SCOPED_TRACE(c.coins);
        Player owner = online(std::to_string(90000000 + next++), c.coins);
        request(owner, NetMsg_Main::createFriendRoom, owner.id);
        if (!c.created) {
            EXPECT_EQ(texts(owner), (std::vector<std::string>{kNoCoins}));
            EXPECT_TRUE(owner.withCode(codeOf(NetMsg_Main::createFriendRoom)).empty());
            continue;
        }
        const auto replies = owner.withCode(codeOf(NetMsg_Main::createFriendRoom));
        ASSERT_EQ(replies.size(), 1u);
        // The reply is the room id and the owner id joined by a comma. Looking the first field up
        // in the registry then proves that the id sent belongs to a registered room.
        const auto fields = server::SplitFields(*replies[0].data);
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[1], owner.id);
        const RoomPtr room = registry().FindRoom(fields[0]);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->inGame, RoomPhase::partyOpen);
        EXPECT_EQ(room->ownerID, owner.id);
        ASSERT_EQ(room->inRoomUserDatas.size(), 1u);
        EXPECT_FALSE(room->inRoomUserDatas[0].isConnect) << "until his client reports ready";
        EXPECT_EQ(room->inRoomUserDatas[0].enterType, 3);
        const auto lists = owner.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling));
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].handler, 2) << "a friend room's list";
        // Creation compares the balance with the fee but takes nothing.
        EXPECT_EQ(balance(owner.id), c.coins);
    }
}

TEST_F(FriendRooms, WithoutAFriendRoomTypeAHundredCoinsSuffice) {
    // Removes the type that friend-room seats carry as enterType 3. With no fee left to compare
    // with, creation still works for an owner with 100 coins.
    db().types.deleteMany(store::Filter().eq(store::kIdField, 3));
    Player owner = online("90000010", 100);
    request(owner, NetMsg_Main::createFriendRoom, owner.id);
    EXPECT_EQ(owner.withCode(codeOf(NetMsg_Main::createFriendRoom)).size(), 1u);
}

TEST_F(FriendRooms, AnOwnerGetsHisOneRoomBackAndIsRefusedWithTwo) {
    Player owner = online("90000020", kFriendFee);
    request(owner, NetMsg_Main::createFriendRoom, owner.id);
    request(owner, NetMsg_Main::createFriendRoom, owner.id);
    const auto replies = owner.withCode(codeOf(NetMsg_Main::createFriendRoom));
    ASSERT_EQ(replies.size(), 2u);
    // Equal data means the same room id twice: the second request hands back the existing room,
    // and the registry still holds one.
    EXPECT_EQ(replies[0].data, replies[1].data);
    EXPECT_EQ(registry().rooms.size(), 1u);

    // One open and one full room: a full one is preferred with one, two are refused.
    const RoomPtr full = makeRoom({Seat(owner.id, false, 3)}, RoomPhase::partyFull, owner.id);
    owner.clear();
    request(owner, NetMsg_Main::createFriendRoom, owner.id);
    EXPECT_EQ(texts(owner), (std::vector<std::string>{kTooManyRooms}));
    // The creation code 74 is absent, so the refused request neither made a room nor handed one
    // back.
    EXPECT_EQ(owner.codes(), (std::vector<int>{68, 93}));
    // Relies on the room made by request standing ahead of the one added by makeRoom. If that
    // order changed, the full room would be erased and the last check would fail.
    registry().rooms.erase(registry().rooms.begin());  // only the full one is left
    owner.clear();
    request(owner, NetMsg_Main::createFriendRoom, owner.id);
    EXPECT_EQ(owner.withCode(codeOf(NetMsg_Main::createFriendRoom))[0].data,
              full->id + "," + owner.id);
}

// Breaks one condition at a time, first the phase, then the asker, then the seat count, and
// finally meets them together. The owner's messages are not cleared in between, so the count of
// his texts grows from 1 to 3.
TEST_F(FriendRooms, StartNeedsTheOwnerAFullPhaseAndFiveSeats) {
    Player owner = online("90000030", kFriendFee);
    std::vector<Player> guests;
    const RoomPtr room = fullFriendRoom(owner, guests, RoomPhase::partyOpen);
    room->capacity = 6;  // keeps the tick from marking it full while this test asks
    invite(room->id, "12121212");

    request(owner, NetMsg_Main::startPlayFriendlyGame, owner.id + "," + room->id);
    EXPECT_EQ(texts(owner), (std::vector<std::string>{kNotReady})) << "not told it is full yet";
    room->inGame = RoomPhase::partyFull;
    // Phase and seats are now right, so the asker is the one thing wrong with this request.
    request(guests[0], NetMsg_Main::startPlayFriendlyGame, guests[0].id + "," + room->id);
    EXPECT_EQ(texts(owner).size(), 2u) << "the owner hears it, whoever asked";
    EXPECT_TRUE(texts(guests[0]).empty());
    // A copy of the seat, taken before pop_back, so that the same guest can be put back for the
    // start that succeeds.
    const auto guest = room->inRoomUserDatas.back();
    room->inRoomUserDatas.pop_back();
    request(owner, NetMsg_Main::startPlayFriendlyGame, owner.id + "," + room->id);
    EXPECT_EQ(texts(owner).size(), 3u) << "four seats cannot start";
    EXPECT_EQ(room->inGame, RoomPhase::partyFull);

    room->inRoomUserDatas.push_back(guest);
    // A value other than 0 makes the reset visible; otherwise the check after the start would pass
    // even if nothing touched the counter.
    room->aliveTurn = 9;
    request(owner, NetMsg_Main::startPlayFriendlyGame, owner.id + "," + room->id);
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt);
    EXPECT_EQ(room->aliveTurn, 0);
    // The invitation stored above is gone once the match is dealt, since nobody can join it any
    // more.
    EXPECT_EQ(invitationsOf(room->id), 0);
    EXPECT_EQ(owner.withCode(codeOf(NetMsg_Main::gameInitFromServer)).size(), 1u);
    for (auto& g : guests)
        EXPECT_EQ(g.withCode(codeOf(NetMsg_Main::gameInitFromServer)).size(), 1u);
}

// The refused attempts come first, with the phase set by hand, and the one that works comes last
// because it removes the room.
TEST_F(FriendRooms, TheOwnerEndsHisRoomOnlyBeforeTheDeal) {
    Player owner = online("90000040", kFriendFee);
    std::vector<Player> guests;
    const RoomPtr room = fullFriendRoom(owner, guests, RoomPhase::partyFull);
    invite(room->id, guests[0].id);

    request(guests[0], NetMsg_Main::friendRoomEnded, guests[0].id + "," + room->id);
    EXPECT_EQ(room->inGame, RoomPhase::partyFull) << "only the owner ends it";

    room->inGame = RoomPhase::roomDealt;
    request(owner, NetMsg_Main::friendRoomEnded, owner.id + "," + room->id);
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt) << "a dealt match is not cut short";
    room->inGame = RoomPhase::roomPlaying;
    request(owner, NetMsg_Main::friendRoomEnded, owner.id + "," + room->id);
    EXPECT_EQ(room->inGame, RoomPhase::roomPlaying);
    // The guest's attempt and the owner's two late ones left the invitation in place, so a refusal
    // changes neither the phase nor the store.
    EXPECT_EQ(invitationsOf(room->id), 1);

    room->inGame = RoomPhase::partyFull;
    request(owner, NetMsg_Main::friendRoomEnded, owner.id + "," + room->id);
    // Ending only marks the room as closing and clears its invitations. The registry drops it on
    // the next tick, so code running in between can still find it.
    EXPECT_EQ(room->inGame, RoomPhase::roomClosing);
    EXPECT_EQ(invitationsOf(room->id), 0);
    // The owner asked for the end himself and gets no message about it, while each guest gets one.
    EXPECT_TRUE(owner.withCode(codeOf(NetMsg_Main::friendRoomEnded)).empty());
    for (auto& g : guests)
        EXPECT_EQ(g.withCode(codeOf(NetMsg_Main::friendRoomEnded)).size(), 1u);
    ticks(1);
    EXPECT_EQ(registry().FindRoom(room->id), nullptr);
}

TEST_F(FriendRooms, AFullRoomTellsItsOwnerOnceHeIsOnline) {
    Player owner = offline("90000050", kFriendFee);
    std::vector<server::InRoomUserData> seats{Seat(owner.id, false, 3)};
    for (int i = 0; i < 4; ++i)
        seats.push_back(Seat("9200000" + std::to_string(i), true, 3));
    const RoomPtr room = makeRoom(seats, RoomPhase::partyOpen, owner.id);
    // Five seats are taken, so the room could be marked full. It stays open because that phase
    // change is tied to telling the owner.
    ticks(2);
    EXPECT_EQ(room->inGame, RoomPhase::partyOpen) << "an offline owner cannot be told";

    owner.client = server.connect();
    server.frames(1);
    auto account = *db().FindAccountWithId(owner.id);
    // Login is not run here, so the test sets up both links by hand: the connection id in the
    // account record and the user bound to that connection at the host. The frame above comes
    // first, before the id is read.
    account.internalId = static_cast<int>(owner.client->serverSideId());
    db().userAccounts.saveById(account);
    // As his login does: the connection now speaks for him.
    server.host->BindUser(server::NetworkConnection{owner.client->serverSideId()}, owner.id);
    ticks(1);
    EXPECT_EQ(room->inGame, RoomPhase::partyFull);
    EXPECT_EQ(owner.codes(), (std::vector<int>{88}));
    ticks(1);
    EXPECT_EQ(owner.codes(), (std::vector<int>{88})) << "told once";
}

TEST_F(FriendRooms, ARoomThatNeverStartsExpiresForEverySeat) {
    Player owner = online("90000060", kFriendFee);
    Player guest = online("90000061", kFriendFee);
    const RoomPtr room = makeRoom({Seat(owner.id, false, 3), Seat(guest.id, true, 3)},
                                  RoomPhase::partyOpen, owner.id);
    invite(room->id, "13131313");
    // The room outlives exactly friendTimeExpired ticks and goes on the one after. With a limit of
    // 10 it would still be open after tick 10 and gone after tick 11.
    ticks(registry().serverData.friendTimeExpired);
    EXPECT_EQ(room->inGame, RoomPhase::partyOpen);
    ticks(1);
    EXPECT_EQ(registry().FindRoom(room->id), nullptr);
    EXPECT_EQ(invitationsOf(room->id), 0);
    EXPECT_EQ(owner.codes(), (std::vector<int>{75})) << "the owner included";
    EXPECT_EQ(guest.codes(), (std::vector<int>{75}));
}

TEST_F(FriendRooms, AnOwnerWhoNeverGetsReadyPaysWhenTheDealtRoomIsCancelled) {
    // The extra 100 coins make the charge exact: the fee is taken once and 100 remain, which a
    // balance cut off at zero could not show.
    Player owner = online("90000070", kFriendFee + 100);
    std::vector<Player> guests;
    const RoomPtr room = fullFriendRoom(owner, guests, RoomPhase::partyFull);
    request(owner, NetMsg_Main::startPlayFriendlyGame, owner.id + "," + room->id);
    ASSERT_EQ(room->inGame, RoomPhase::roomDealt);
    // Enough ticks for a dealt room with a seat that is not ready to be given up and removed.
    ticks(36);
    EXPECT_EQ(registry().FindRoom(room->id), nullptr);
    const auto toOwner = owner.withCode(codeOf(NetMsg_Main::GameNotStart));
    ASSERT_EQ(toOwner.size(), 1u);
    // The first field tells the receiver whether he caused the cancel: 1 for the owner, who also
    // pays the fee, and 0 for the guests, who keep their coins.
    EXPECT_EQ(toOwner[0].data, "1," + room->id);
    EXPECT_EQ(balance(owner.id), 100);
    for (auto& g : guests) {
        EXPECT_EQ(g.withCode(codeOf(NetMsg_Main::GameNotStart))[0].data, "0," + room->id);
        EXPECT_EQ(balance(g.id), kFriendFee);
    }
}

TEST_F(FriendRooms, AGuestLeavesAnUndealtRoomOnly) {
    Player owner = online("90000080", kFriendFee);
    std::vector<Player> guests;
    const RoomPtr room = fullFriendRoom(owner, guests, RoomPhase::partyFull);
    const std::string leaver = guests[1].id;

    // The fields are the leaver, the room and the owner. The wrong owner id is refused although
    // the room exists. The call goes straight to the registry, so the test runs a frame itself
    // before reading the texts.
    registry().ExitMeFromThisParty(leaver + "," + room->id + ",77777777");
    server.frames(1);
    EXPECT_EQ(texts(guests[1]), (std::vector<std::string>{kOwnerNotConfirmed}));
    // Here the owner is right and the room id is unknown, which gives a different text.
    registry().ExitMeFromThisParty(leaver + ",12345678," + owner.id);
    server.frames(1);
    EXPECT_EQ(texts(guests[1]).back(), kRoomGone);
    room->inGame = RoomPhase::roomPlaying;
    registry().ExitMeFromThisParty(leaver + "," + room->id + "," + owner.id);
    EXPECT_EQ(room->inRoomUserDatas.size(), 5u) << "a running match keeps its seats";
    EXPECT_EQ(room->inGame, RoomPhase::roomPlaying);

    room->inGame = RoomPhase::partyFull;
    registry().ExitMeFromThisParty(leaver + "," + room->id + "," + owner.id);
    server.frames(1);
    // With four seats left the room is no longer full, so it falls back to the open phase and the
    // start request would be refused again.
    EXPECT_EQ(room->inGame, RoomPhase::partyOpen);
    ASSERT_EQ(room->inRoomUserDatas.size(), 4u);
    for (const auto& seat : room->inRoomUserDatas)
        EXPECT_NE(seat.id, leaver);
    const auto lists = owner.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling));
    // Exactly one list since the start of the test: the three refused exits sent none, and the
    // successful one sent the remaining four rows to those who stayed but not to the leaver.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(server::SplitFields(*lists[0].data, '|').size(), 4u);
    EXPECT_TRUE(guests[1].withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).empty());
}

}  // namespace
