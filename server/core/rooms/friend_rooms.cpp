// The friend rooms' own requests: create (74), start (89) and end (76).
#include <algorithm>

#include "protocol/message_codes.h"
#include "server/core/rooms/online_user.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr int kFriendRoomMinimumCoins = 100;
constexpr std::size_t kMatchSeats = 5;  // the rules of a match are made for five seats

constexpr const char* kNoCoinsText = "برای ساخت اتاق بازی دوستانه سکه ندارید.";
constexpr const char* kTooManyRoomsText = "متاسفانه فعلا نمی توانید اتاق بسازید بعدا تلاش کنید";
constexpr const char* kNotReadyText = "اتاق آماده نیست";

bool IsOpenOrFullParty(int phase) {
    return phase == RoomPhase::partyOpen || phase == RoomPhase::partyFull;
}

}  // namespace

int ServerRoomManager::FriendRoomCoinsNeeded() const {
    // Every seat of a friend room pays the friend room type's fee when the match
    // starts; a seat that could not pay would only get the room cancelled later.
    int coinsNeeded = kFriendRoomMinimumCoins;
    // The stored fee can only raise the floor: an entryCoin of 500 gives 500, while 50 or a
    // missing type leaves 100.
    if (const std::optional<Model_Types> type = links.db.FindTypesWithId(kFriendRoomTypeId))
        coinsNeeded = std::max(coinsNeeded, type->entryCoin);
    return coinsNeeded;
}

// Gives the owner his one waiting room, or makes it when he has none, so a repeated request
// returns the same room id instead of opening a second. The balance is only tested here, even when
// the room exists already; nothing is charged. A missing account, values or financials record ends
// the request without a reply.
void ServerRoomManager::CreateFriendRoom(const std::string& userID,
                                         const NetworkConnection& connection) {
    Mongo& db = links.db;
    const std::optional<Model_UserAccount> account = db.FindAccountWithId(userID);
    const std::optional<Model_Values> values = db.FindValueWithId(userID);
    const std::optional<Model_Financials> money = db.FindFinancialsWithId(userID);
    if (!account || !values || !money)
        return;
    if (money->coin < FriendRoomCoinsNeeded()) {
        db.setNewMessageUserID(kNoCoinsText, userID);
        return;
    }

    RoomPtr openRoom;
    RoomPtr fullRoom;
    int owned = 0;
    for (const RoomPtr& room : rooms) {
        if (room->ownerID != userID)
            continue;
        // Only rooms before their deal count: one that is dealt, playing or closing does not stop
        // him from opening another.
        if (room->inGame == RoomPhase::partyOpen) {
            ++owned;
            if (!openRoom)
                openRoom = room;
        } else if (room->inGame == RoomPhase::partyFull) {
            ++owned;
            if (!fullRoom)
                fullRoom = room;
        }
    }
    // Past this check at most one of openRoom and fullRoom is set: one waiting room is reused, two
    // or more are refused.
    if (owned > 1) {
        db.SetNewMessageNc(kTooManyRoomsText, connection);
        db.ExitFromParty(connection);
        return;
    }

    std::string roomId;
    if (const RoomPtr existing = fullRoom ? fullRoom : openRoom) {
        roomId = existing->id;
    } else {
        InRoomUserData owner;
        owner.id = account->id.value_or(userID);
        owner.username = account->userName.value_or("");
        owner.activeBanner = account->activeBanner;
        // In-match coins from the server settings, unrelated to the account balance tested above.
        owner.coin = serverData.startCoinUser;
        owner.enterType = kFriendRoomTypeId;
        owner.en = values->activeEnvironment;
        owner.isConnect = false;  // until his client reports ready
        RoomCreateNeedData need;
        need.capacity = serverData.roomCapacity;
        need.gameType = GameType::Strako;
        need.inGame = RoomPhase::partyOpen;
        need.inRoomUserDatas.push_back(owner);
        need.ownerID = userID;
        need.liveAction = "";
        roomId = CreateNewRoom(need);
    }
    protocol::Net_Message reply;
    reply.oprator = protocol::code(protocol::NetMsg_Main::createFriendRoom);
    reply.data = roomId + "," + userID;
    links.serverCode.SendPacketToClient(reply, connection);
    links.serverCode.SendAllUserInRoomWeHaveIncomer(roomId);
}

void ServerRoomManager::StartPlayFriendlyGame(const std::string& msgData) {
    const std::vector<std::string> fields = SplitFields(msgData);
    if (fields.size() < 2)
        return;
    const RoomPtr room = FindRoom(fields[1]);
    if (!room)
        return;
    Mongo& db = links.db;
    // Ownership, phase and seat count must all hold. The count is tested apart from the phase
    // because the capacity comes from the server settings: with a capacity of four, a full party
    // would still lack the fifth player and get the not-ready text.
    if (room->ownerID == fields[0] && room->inGame == RoomPhase::partyFull &&
        room->inRoomUserDatas.size() == kMatchSeats) {
        db.RemoveAllPartyRoom(room->id);
        // Time spent waiting for guests must not count towards the first turn's idle limit.
        room->aliveTurn = 0;
        alertToClientsRoomReadyWithRoomData(room);
        return;
    }
    // The owner hears it, whoever asked.
    if (room->ownerID)
        db.setNewMessageUserID(kNotReadyText, *room->ownerID);
}

void ServerRoomManager::FriendRoomEnded(const std::string& data) {
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const RoomPtr room = FindRoom(fields[1]);
    // A public room has no ownerID, so no user id can end it through this request.
    if (!room || room->ownerID != fields[0])
        return;
    // Once dealt, the room is a match of five players who may have paid to enter: the
    // owner cannot cut it short.
    if (!IsOpenOrFullParty(room->inGame))
        return;
    links.db.RemoveAllPartyRoom(room->id);
    AlertToClientsRoomDeletedForAdminRequest(*room);
}

// Marks the room as closing instead of erasing it: a later tick step destroys it, and until then
// the phase checks already keep guests from joining. The owner is left out of the notice, being
// the one who asked.
void ServerRoomManager::AlertToClientsRoomDeletedForAdminRequest(RoomData& room) {
    std::vector<std::string> guests;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        if (room.ownerID != seat.id)
            guests.push_back(seat.id);
    }
    protocol::Net_Message ended;
    ended.oprator = protocol::code(protocol::NetMsg_Main::friendRoomEnded);
    links.host.SendToUsers(guests, ended);
    room.inGame = RoomPhase::roomClosing;
}

}  // namespace server
