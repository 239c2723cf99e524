// Friend-room guests: invitations (80, 83, 84), acceptance (81) and refusal (82),
// the owner's removal of a guest (87); leaving a filling public room (37); the chat
// relay (38); and the session check on every one of these requests.
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;
namespace RoomPhase = server::RoomPhase;

// The tests compare both texts whole with what the guest received, so a change of wording on the
// server has to be made here too.
constexpr const char* kNoInvitation = "دعوت نامه شما برای این اتاق بازی پیدا نشد.";
constexpr const char* kRoomFull = "متاسفانه ظرفیت این اتاق بازی پر شده است.";

class PartyRooms : public RoomsFixture {
  protected:
    // The owner's seat comes first and his id also goes to makeRoom as the room's owner. The
    // invented guests follow as 88000000, 88000001 and so on, ids that the tests below write out
    // as literals, so the prefix and the numbering must stay. Keep guests at ten or fewer, or the
    // ids grow to nine digits.
    RoomPtr friendRoom(Player& owner, int phase, int guests = 0) {
        std::vector<server::InRoomUserData> seats{Seat(owner.id, false, 3)};
        for (int i = 0; i < guests; ++i)
            seats.push_back(Seat("8800000" + std::to_string(i), true, 3));
        return makeRoom(seats, phase, owner.id);
    }
    // Counts the stored rows themselves, so a doubled invitation shows as 2 and a deleted one as
    // 0.
    std::int64_t invitations(const std::string& roomId, const std::string& userId) {
        return db().partyRequest.count(
            store::Filter().eq("roomID", roomId).eq("userIDInvited", userId));
    }
    // Keeps the order of the seats, which callers compare: a new guest is expected last, and a
    // removal must not reorder those who stay.
    std::vector<std::string> seatIds(const RoomPtr& room) {
        std::vector<std::string> ids;
        for (const auto& seat : room->inRoomUserDatas)
            ids.push_back(seat.id);
        return ids;
    }
};

// Owner and guest are shared by all the cases while each case builds its own room. The counts are
// therefore taken per room, and an invitation stored in the first case cannot leak into the later
// ones.
TEST_F(PartyRooms, OnlyTheOwnerInvitesAndOnlyWhileTheRoomIsOpen) {
    struct Case {
        int phase;
        bool stored;
    };
    Player owner = online("91000001", kFriendFee);
    Player guest = online("91000002");
    for (const Case c : {Case{RoomPhase::partyOpen, true}, Case{RoomPhase::partyFull, false},
                         Case{RoomPhase::roomDealt, false}, Case{RoomPhase::roomPlaying, false},
                         Case{RoomPhase::roomClosing, false}}) {
        SCOPED_TRACE(c.phase);
        const RoomPtr room = friendRoom(owner, c.phase);
        // Drops the push of the case before, which would otherwise be counted again below.
        guest.clear();
        request(owner, NetMsg_Main::friendRequestAddToParty,
                owner.id + "," + room->id + "," + guest.id);
        // The stored row and the message to the guest must go together: one of each in an open
        // room, none of either in the other four phases.
        EXPECT_EQ(invitations(room->id, guest.id), c.stored ? 1 : 0);
        EXPECT_EQ(guest.withCode(codeOf(NetMsg_Main::youInvitedForGame)).size(),
                  c.stored ? 1u : 0u);
        EXPECT_TRUE(owner.withCode(codeOf(NetMsg_Main::youInvitedForGame)).empty());
    }
    // Not his room, a player already seated, an id that is not a number: nothing.
    const RoomPtr room = friendRoom(owner, RoomPhase::partyOpen, 1);
    // The fields are sender, room and invited player. The guest truthfully names himself as
    // sender, so what stops this request is that the room belongs to someone else.
    request(guest, NetMsg_Main::friendRequestAddToParty, guest.id + "," + room->id + ",91000003");
    // 88000000 is the guest that friendRoom seated, so he is in the room already.
    request(owner, NetMsg_Main::friendRequestAddToParty, owner.id + "," + room->id + ",88000000");
    request(owner, NetMsg_Main::friendRequestAddToParty, owner.id + "," + room->id + ",x|y");
    // Counting by room alone covers the three requests at once, whatever invited id a wrongly
    // stored row would carry.
    EXPECT_EQ(db().partyRequest.count(store::Filter().eq("roomID", room->id)), 0);
}

// The push carries the guest's running number of invitations, and the list is built from the
// stored rows joined with the rooms that still exist. The test drives both from the same three
// invitations.
TEST_F(PartyRooms, TheInvitationCountAndTheListOfInvitations) {
    Player guest = online("91000010");
    std::vector<Player> owners;
    std::vector<RoomPtr> rooms;
    for (int i = 0; i < 3; ++i) {
        owners.push_back(online("9100002" + std::to_string(i), kFriendFee));
        rooms.push_back(friendRoom(owners.back(), RoomPhase::partyOpen));
        // Gives each invitation a second of its own; with equal times the order expected from the
        // list would not be determined.
        server.unixClock.advance(1);
        request(owners.back(), NetMsg_Main::friendRequestAddToParty,
                owners.back().id + "," + rooms.back()->id + "," + guest.id);
    }
    // Twice into one room: one invitation, no new count.
    request(owners[0], NetMsg_Main::friendRequestAddToParty,
            owners[0].id + "," + rooms[0]->id + "," + guest.id);
    std::vector<std::string> counts;
    for (const auto& m : guest.withCode(codeOf(NetMsg_Main::youInvitedForGame)))
        counts.push_back(m.data.value_or(""));
    // The repeated invitation must neither store a row nor send a push; a fourth entry here would
    // mean that it did.
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3"}));

    // Other players' newer invitations do not push the guest's out of his list.
    for (int i = 0; i < 12; ++i)
        db().AddPartyRequest(rooms[0]->id, "7700000" + std::to_string(i));
    // Only the registry forgets the room. The invitation into it stays stored, so the list has to
    // cope with a row whose room can no longer be found.
    registry().rooms.erase(std::find(registry().rooms.begin(), registry().rooms.end(), rooms[1]));
    request(guest, NetMsg_Main::getInviteParty, guest.id);
    const auto list = guest.withCode(codeOf(NetMsg_Main::getInviteParty));
    ASSERT_EQ(list.size(), 1u);
    // Rows are joined by a bar and hold owner id, owner name, 3 and room id. The owners are
    // 91000020 to 91000022, so the reply starts with 91000022,player91000022,3 and goes on with
    // the row of 91000020; the middle owner's room is the one erased above.
    EXPECT_EQ(list[0].data, owners[2].id + ",player" + owners[2].id + ",3," + rooms[2]->id + "|" +
                                owners[0].id + ",player" + owners[0].id + ",3," + rooms[0]->id)
        << "newest first; the room that went gives no row";
}

// Each row of the table changes one condition against a guest who could join, and the body then
// checks the same set of effects for all of them: money reply, text, exit message, stored
// invitation and seat.
TEST_F(PartyRooms, AcceptingAnInvitationInEachState) {
    // NoMoney is answered with the money message alone, Refused with a text and the exit message,
    // and Seated with neither, but with the seat list.
    enum class Outcome { NoMoney, Refused, Seated };
    struct Case {
        const char* name;
        int coins;
        int phase;
        int guests;  // seats beside the owner's
        bool invited;
        bool roomGone;
        bool wrongOwner;
        const char* text;  // the refusal, when refused
        Outcome outcome;
        // An invitation survives a lack of money, a missing room and a wrong owner. It is used up
        // by joining, and also when the room turns out to be full or already dealt. In the
        // uninvited case there was none to begin with.
        bool invitationLeft;
    };
    // The row with five seats has the open phase on purpose: the owner and four guests reach the
    // capacity of 5, so the seats must be counted and the phase alone is not enough. The next two
    // rows have four seats, one below the capacity, and are refused for their phase.
    const Case cases[] = {
        {"99 coins", 99, RoomPhase::partyOpen, 0, true, false, false, nullptr, Outcome::NoMoney,
         true},
        {"below the friend fee", kFriendFee - 1, RoomPhase::partyOpen, 0, true, false, false,
         nullptr, Outcome::NoMoney, true},
        {"room gone", kFriendFee, RoomPhase::partyOpen, 0, true, true, false, kRoomGone,
         Outcome::Refused, true},
        {"another owner", kFriendFee, RoomPhase::partyOpen, 0, true, false, true,
         kOwnerNotConfirmed, Outcome::Refused, true},
        {"not invited", kFriendFee, RoomPhase::partyOpen, 0, false, false, false, kNoInvitation,
         Outcome::Refused, false},
        {"five seats", kFriendFee, RoomPhase::partyOpen, 4, true, false, false, kRoomFull,
         Outcome::Refused, false},
        {"full", kFriendFee, RoomPhase::partyFull, 3, true, false, false, kRoomFull,
         Outcome::Refused, false},
        {"dealt", kFriendFee, RoomPhase::roomDealt, 3, true, false, false, kRoomFull,
         Outcome::Refused, false},
        {"open", kFriendFee, RoomPhase::partyOpen, 1, true, false, false, nullptr, Outcome::Seated,
         false},
    };
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every case a fresh owner and guest, 92000000 with 93000000, then 92000001 with
        // 93000001, so that balances, invitations and received messages start clean. The nine
        // cases keep the number to one digit and the ids to eight.
        const std::string n = std::to_string(next++);
        Player owner = online("9200000" + n, kFriendFee);
        AccountSpec spec;
        spec.id = "9300000" + n;
        spec.coins = c.coins;
        // An arbitrary mark on the account that must turn up as en on the seat, which shows that
        // the seat is filled from the account.
        spec.environment = 4;
        Player guest = online(spec);
        const RoomPtr room = friendRoom(owner, c.phase, c.guests);
        room->capacity = 5;
        // Written straight to the store, because a real invitation request is ignored in the full
        // and dealt phases and would also send the guest a message.
        if (c.invited)
            db().AddPartyRequest(room->id, guest.id);
        const std::string roomId = room->id;
        // The local pointer keeps the room object alive, but the server can no longer find it by
        // its id.
        if (c.roomGone)
            registry().rooms.clear();
        owner.clear();
        // The third field is the owner the guest believes in. The wrong-owner case puts the
        // guest's own id there, which is a real account but not this room's owner.
        request(guest, NetMsg_Main::acceptPartyRoom,
                guest.id + "," + roomId + "," + (c.wrongOwner ? guest.id : owner.id));

        const auto money = guest.withCode(codeOf(NetMsg_Main::acceptPartyRoomFieldForMoney));
        EXPECT_EQ(money.size(), c.outcome == Outcome::NoMoney ? 1u : 0u);
        if (!money.empty()) {
            EXPECT_EQ(money[0].data, "0");
        }
        // The whole list is compared, so a second text would fail the case as surely as a missing
        // one.
        EXPECT_EQ(texts(guest),
                  c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_EQ(guest.withCode(codeOf(NetMsg_Main::exitFromParty)).size(),
                  c.outcome == Outcome::Refused ? 1u : 0u);
        EXPECT_EQ(invitations(roomId, guest.id), c.invitationLeft ? 1 : 0);
        // With the registry emptied there is no served room left whose seats could be checked.
        if (c.roomGone)
            continue;
        // A new seat is appended, so looking at the last one is enough. In a refused case the last
        // seat is still an invented guest's or the owner's.
        const bool seated = seatIds(room).back() == guest.id;
        EXPECT_EQ(seated, c.outcome == Outcome::Seated);
        if (seated) {
            const auto& seat = room->inRoomUserDatas.back();
            EXPECT_EQ(seat.enterType, 3);
            // These coins belong to the seat in the match and are separate from the account's
            // balance, which is checked below.
            EXPECT_EQ(seat.coin, 2) << "the start coins";
            EXPECT_TRUE(seat.isConnect);
            EXPECT_EQ(seat.en, 4);
            EXPECT_EQ(balance(guest.id), c.coins) << "nothing is charged on joining";
            // The owner was cleared just before the request, so this one list comes from the join.
            // The guest gets it too, which means that he was seated before the list went out.
            EXPECT_EQ(owner.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).size(), 1u);
            EXPECT_EQ(guest.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).size(), 1u);
        }
    }
}

// The cases run in order on one room and depend on it: the first deletes the invitation, so the
// same request sent again finds none and is answered with a text.
TEST_F(PartyRooms, DecliningDeletesTheInvitationSilently) {
    Player owner = online("94000001", kFriendFee);
    Player guest = online("94000002");
    const RoomPtr room = friendRoom(owner, RoomPhase::partyOpen);
    db().AddPartyRequest(room->id, guest.id);
    struct Case {
        std::string data;
        const char* text;  // none: declined without a reply
    };
    // The last two cases name an account that does not own the room and a room id that does not
    // exist. Each has its own text, the same ones that acceptance uses.
    for (const Case& c : {Case{guest.id + "," + room->id + "," + owner.id, nullptr},
                          Case{guest.id + "," + room->id + "," + owner.id, kNoInvitation},
                          Case{guest.id + "," + room->id + ",94000009", kOwnerNotConfirmed},
                          Case{guest.id + ",12345678," + owner.id, kRoomGone}}) {
        SCOPED_TRACE(c.data);
        guest.clear();
        request(guest, NetMsg_Main::ignorePartyRoom, c.data);
        EXPECT_EQ(texts(guest),
                  c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        // Here a refusal differs from one on acceptance: the text comes without the message that
        // sends the player out of the party.
        EXPECT_TRUE(guest.withCode(codeOf(NetMsg_Main::exitFromParty)).empty());
        // Holds from the first case on, since nothing later may bring the row back.
        EXPECT_EQ(invitations(room->id, guest.id), 0);
    }
}

// The refused removals come first and the one that works last, all on the same room, so every
// refusal is also checked by the seats that are still there afterwards.
TEST_F(PartyRooms, OnlyTheOwnerRemovesAGuestBeforeTheDeal) {
    Player owner = online("95000001", kFriendFee);
    Player guest = online("95000002");
    Player other = online("95000003");
    const RoomPtr room = friendRoom(owner, RoomPhase::partyFull, 3);
    // The fifth seat: the owner, three invented guests and this guest, who has a connection and so
    // can show what he is told.
    room->inRoomUserDatas.push_back(Seat(guest.id, true, 3));
    // The player to be removed comes first and the one who asks comes last, so the field that has
    // to match the sender's session is the third.
    const auto removal = [&](Player& asking, const std::string& removed, const std::string& roomId,
                             const std::string& ownerId) {
        request(asking, NetMsg_Main::adminRemoveUserFromThisParty,
                removed + "," + roomId + "," + ownerId);
    };

    // A guest of the room who names himself owner is refused; the text is his.
    removal(guest, "88000000", room->id, guest.id);
    EXPECT_EQ(texts(guest), (std::vector<std::string>{kOwnerNotConfirmed}));
    // A room that has gone: the owner hears it, not the player he named.
    removal(owner, other.id, "12345678", owner.id);
    EXPECT_EQ(texts(owner), (std::vector<std::string>{kRoomGone}));
    EXPECT_TRUE(texts(other).empty());
    // A player who holds no seat is not told he was removed; the owner keeps his seat.
    removal(owner, other.id, room->id, owner.id);
    // The owner names himself as the one to remove. The count of five seats below proves that this
    // did nothing.
    removal(owner, owner.id, room->id, owner.id);
    EXPECT_TRUE(other.withCode(codeOf(NetMsg_Main::adminRemoveUserFromThisParty)).empty());
    // The phase is set by hand, so the same request can be tried after the deal and again before
    // it on an otherwise unchanged room.
    room->inGame = RoomPhase::roomDealt;
    removal(owner, guest.id, room->id, owner.id);
    EXPECT_EQ(room->inRoomUserDatas.size(), 5u) << "a dealt match keeps its seats";
    EXPECT_EQ(room->inGame, RoomPhase::roomDealt);

    room->inGame = RoomPhase::partyFull;
    owner.clear();
    removal(owner, guest.id, room->id, owner.id);
    // The freed seat takes the room from full back to open, which is the phase in which the owner
    // can invite again.
    EXPECT_EQ(room->inGame, RoomPhase::partyOpen);
    EXPECT_EQ(seatIds(room),
              (std::vector<std::string>{owner.id, "88000000", "88000001", "88000002"}));
    // The guest's messages were not cleared after the attempt on the dealt room, so exactly one
    // also shows that the attempt told him nothing.
    EXPECT_EQ(guest.withCode(codeOf(NetMsg_Main::adminRemoveUserFromThisParty)).size(), 1u);
    EXPECT_EQ(owner.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).size(), 1u);
    // The list goes to those who remain; the removed guest gets only the removal message.
    EXPECT_TRUE(guest.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).empty());
}

// The charge is half the entry fee rounded down and never more than the balance. 201 gives 100;
// 1000 would give 500, but a balance of 300 gives 300; a fee of 1 gives 0.
TEST_F(PartyRooms, LeavingAFillingRoomCostsHalfTheFeeOnce) {
    struct Case {
        int entryCoin;
        int balanceBefore;
        int charge;
    };
    int next = 0;
    for (const Case c : {Case{5000, 10000, 2500}, Case{201, 1000, 100}, Case{1000, 300, 300},
                         Case{1000, 0, 0}, Case{1, 1000, 0}}) {
        SCOPED_TRACE(c.entryCoin);
        Model_Types type;
        // Each case inserts a type of its own, so the fee of one case cannot be taken for that of
        // another.
        type.id = 60 + next;
        type.entryCoin = c.entryCoin;
        db().types.insertOne(type);
        Player leaver = online("9600000" + std::to_string(next), c.balanceBefore);
        Player stays = online("9700000" + std::to_string(next), 1000);
        ++next;
        // The two seats carry different types. The expected charge follows the type on the
        // leaver's seat, not that of the player who stays.
        const RoomPtr room = makeRoom({Seat(stays.id, true, 1), Seat(leaver.id, true, type.id)},
                                      RoomPhase::roomFilling);
        // The second request finds the seat gone. It must not charge again, which the balance and
        // the single ledger row show.
        for (int i = 0; i < 2; ++i)
            request(leaver, NetMsg_Main::LeaveMeFromRoom, room->id + "," + leaver.id);
        EXPECT_EQ(seatIds(room), (std::vector<std::string>{stays.id}));
        EXPECT_EQ(balance(leaver.id), c.balanceBefore - c.charge);
        const auto ledger = ledgerOf(leaver.id);
        // A charge of zero writes no ledger row at all. This has to be an ASSERT, because the
        // first row is read right after it.
        ASSERT_EQ(ledger.size(), c.charge > 0 ? 1u : 0u) << "charged once";
        if (c.charge > 0) {
            EXPECT_EQ(ledger[0].type, TypeOfCoinBlance::decreaseCanselGameParty);
            EXPECT_EQ(ledger[0].oldValue, c.balanceBefore);
            EXPECT_EQ(ledger[0].newValue, c.balanceBefore - c.charge);
        }
        // Two lists for two requests: the repeated one changes nothing, yet the remaining player
        // still gets the list again.
        EXPECT_EQ(stays.withCode(codeOf(NetMsg_Main::UsersListWhenRoomInFilling)).size(), 2u);
    }
}

// The leave request acts on a filling public room. In these phases the same message must take
// neither the seat nor any coins, and the balance is checked once, after all three attempts.
TEST_F(PartyRooms, LeavingKeepsTheSeatsOfADealtOrFriendRoom) {
    Player leaver = online("96100001", 10000);
    for (const int phase : {RoomPhase::roomDealt, RoomPhase::roomPlaying, RoomPhase::partyOpen}) {
        SCOPED_TRACE(phase);
        const RoomPtr room = makeRoom({Seat(leaver.id, true, 1)}, phase);
        request(leaver, NetMsg_Main::LeaveMeFromRoom, room->id + "," + leaver.id);
        EXPECT_EQ(room->inRoomUserDatas.size(), 1u);
    }
    EXPECT_EQ(balance(leaver.id), 10000);
}

// Three things are checked together: who may send, which data is accepted and who hears the
// result. Every case looks at all four connected players, so a line that goes astray is noticed as
// well.
TEST_F(PartyRooms, AChatLineReachesThePlayersOfItsRoomOnly) {
    AccountSpec vip;
    vip.id = "98000001";
    vip.activeVip = 1;
    Player speaker = online(vip);
    Player listener = online("98000002");
    Player out = online("98000003");
    Player stranger = online("98000004");
    // 98000009 has a seat but no connected client in this test, so the relay also has to get past
    // a seat it cannot deliver to.
    const RoomPtr room =
        makeRoom({Seat(speaker.id), Seat(listener.id), Seat(out.id), Seat("98000009", true, 0, 1)},
                 RoomPhase::roomPlaying);
    // Index 2 is the seat of the player named out, following the order of the list above.
    room->inRoomUserDatas[2].isDead = server::SeatStatus::out;
    const RoomPtr otherRoom = makeRoom({Seat(stranger.id)}, RoomPhase::roomPlaying);
    // Reading also clears, so each case starts with empty inboxes. For that reason heard must be
    // called exactly once per player and case.
    const auto heard = [](Player& p) {
        std::vector<std::string> lines;
        for (const auto& m : p.withCode(codeOf(NetMsg_Main::ConnectionLog)))
            lines.push_back(m.data.value_or(""));
        p.clear();
        return lines;
    };
    struct Case {
        const char* name;
        Player* sender;
        // The fields are room, sender, index with a space after it, and kind. The relayed line
        // loses the room id and the space: an index of "5 " and kind 1 reach the players as the
        // sender's id followed by 5,1. Fields after the kind are dropped.
        std::string data;
        bool relayed;
        std::string line;
    };
    // Kind 2 needs VIP and kind 3 is refused. A player whose seat is out may still speak, although
    // he no longer hears anything, not even his own line.
    const Case cases[] = {
        {"a chat line", &speaker, room->id + "," + speaker.id + ",5 ,1", true, speaker.id + ",5,1"},
        {"a sticker with more fields", &speaker, room->id + "," + speaker.id + ",11 ,0,x", true,
         speaker.id + ",11,0"},
        {"a VIP line from a VIP", &speaker, room->id + "," + speaker.id + ",3 ,2", true,
         speaker.id + ",3,2"},
        {"a VIP line without VIP", &listener, room->id + "," + listener.id + ",3 ,2", false, ""},
        {"from a seat that is out", &out, room->id + "," + out.id + ",1 ,1", true, out.id + ",1,1"},
        {"from another room's player", &stranger, room->id + "," + stranger.id + ",1 ,1", false,
         ""},
        {"an index that is no number", &speaker, room->id + "," + speaker.id + ",1|x ,1", false,
         ""},
        {"a kind that does not exist", &speaker, room->id + "," + speaker.id + ",1 ,3", false, ""},
        {"a negative index", &speaker, room->id + "," + speaker.id + ",-1 ,1", false, ""},
        {"no such room", &speaker, "12345678," + speaker.id + ",1 ,1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request(*c.sender, NetMsg_Main::ConnectionLog, c.data);
        const std::vector<std::string> expected =
            c.relayed ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        // The speaker is checked in the same way as the listener, so a sender in play gets his own
        // line back.
        EXPECT_EQ(heard(speaker), expected);
        EXPECT_EQ(heard(listener), expected);
        EXPECT_TRUE(heard(out).empty()) << "a seat out of play hears nothing";
        EXPECT_TRUE(heard(stranger).empty());
    }
    (void)otherRoom;
}

// The sender's id stands in a different field depending on the message: first in most of them,
// second when leaving a public room or chatting, third when an owner removes a guest. The table
// has one row per message, so a check that reads the wrong field shows up.
TEST_F(PartyRooms, ARequestNamingAnotherAccountIsDropped) {
    Player owner = online("99000001", kFriendFee);
    Player guest = online("99000002", kFriendFee);
    Player mallory = online("99000003", kFriendFee);
    const RoomPtr room = friendRoom(owner, RoomPhase::partyOpen);
    room->inRoomUserDatas.push_back(Seat(guest.id, true, 3));
    // Gives the accept and decline rows a real invitation to act on; without it they would fail
    // for another reason and prove nothing about the session.
    db().AddPartyRequest(room->id, "99000004");
    const RoomPtr filling = makeRoom({Seat(guest.id, true, 1)}, RoomPhase::roomFilling);
    const std::string r = room->id;
    struct Case {
        NetMsg_Main what;
        std::string data;  // names owner or guest as its sender, sent by mallory
    };
    const Case cases[] = {
        {NetMsg_Main::addRelationRequest, owner.id + "," + guest.id + ",0"},
        {NetMsg_Main::relationRequestList, owner.id + ",1,0"},
        {NetMsg_Main::acceptRelationRequest, owner.id + "," + guest.id},
        {NetMsg_Main::ignoreRelationRequest, owner.id + "," + guest.id},
        {NetMsg_Main::friendListAvailable, owner.id + ",0"},
        {NetMsg_Main::friendListAvailableSearchName, owner.id + ",x"},
        {NetMsg_Main::friendRequestAddToParty, owner.id + "," + r + "," + mallory.id},
        {NetMsg_Main::getInviteParty, "99000004"},
        {NetMsg_Main::acceptPartyRoom, "99000004," + r + "," + owner.id},
        {NetMsg_Main::ignorePartyRoom, "99000004," + r + "," + owner.id},
        {NetMsg_Main::exitMeFromThisParty, guest.id + "," + r + "," + owner.id},
        {NetMsg_Main::adminRemoveUserFromThisParty, guest.id + "," + r + "," + owner.id},
        {NetMsg_Main::LeaveMeFromRoom, filling->id + "," + guest.id},
        {NetMsg_Main::ConnectionLog, r + "," + guest.id + ",1 ,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codeOf(c.what));
        request(mallory, c.what, c.data);
        // The request is dropped without any answer, not even an error text. Nobody's messages are
        // cleared between the cases, so each pass also covers the earlier ones.
        EXPECT_TRUE(mallory.codes().empty());
        EXPECT_TRUE(owner.codes().empty());
        EXPECT_TRUE(guest.codes().empty());
    }
    // Silence alone would not prove that nothing happened, so the state is checked as well: seats,
    // both invitation counts, relations and the balance, which leaving a filling room could have
    // reduced.
    EXPECT_EQ(seatIds(room), (std::vector<std::string>{owner.id, guest.id}));
    EXPECT_EQ(filling->inRoomUserDatas.size(), 1u);
    EXPECT_EQ(invitations(r, "99000004"), 1);
    EXPECT_EQ(invitations(r, mallory.id), 0);
    EXPECT_EQ(db().userelationship.count(), 0);
    EXPECT_EQ(balance(guest.id), kFriendFee);
}

}  // namespace
