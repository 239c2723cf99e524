// The guest side of a friend room: the owner's invitation (80), the invited player's
// list (84), acceptance (81) and refusal (82), a guest's exit (86) and the owner's
// removal of a guest (87).
//
// Seats change only while the room is still before its deal (open or full): a dealt
// or running friend room is a match, and its seats are the match's business.
#include <algorithm>

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "protocol/net_message.h"
#include "server/core/rooms/online_user.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr std::int64_t kInvitationListSize = 10;  // invitations shown in reply 84

constexpr const char* kRoomGoneText = "متاسفانه اتاق بازی دوستانه حذف شده است.";
constexpr const char* kOwnerNotConfirmedText = "مشکلی پیش آمده است.مالکیت اتاق بازی تایید نشد.";
constexpr const char* kNoInvitationText = "دعوت نامه شما برای این اتاق بازی پیدا نشد.";
constexpr const char* kRoomFullText = "متاسفانه ظرفیت این اتاق بازی پر شده است.";

bool IsOpenOrFullParty(int phase) {
    return phase == RoomPhase::partyOpen || phase == RoomPhase::partyFull;
}

bool HoldsSeat(const RoomData& room, const std::string& userId) {
    return std::any_of(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                       [&](const InRoomUserData& seat) { return seat.id == userId; });
}

/// The three fields "userId,roomId,ownerId" of 81, 82, 86 and 87.
struct PartyRequestFields {
    std::string userId;
    std::string roomId;
    std::string ownerId;
};

/// The fields of the request, when it has them.
std::optional<PartyRequestFields> ReadPartyFields(const std::string& data) {
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 3)
        return std::nullopt;
    return PartyRequestFields{fields[0], fields[1], fields[2]};
}

/// The room of an invitation that is used up now (accepted or declined): it must
/// exist, be the named owner's, and hold the player's invitation, which is deleted.
/// Otherwise `refuse` gets the reason and the result is null.
RoomPtr TakeInvitation(ServerRoomManager& registry, Mongo& db, const PartyRequestFields& request,
                       const std::function<void(const char*)>& refuse) {
    const RoomPtr room = registry.FindOwnedPartyRoom(request.roomId, request.ownerId, refuse);
    if (!room)
        return nullptr;
    if (!db.HasPartyRequest(room->id, request.userId)) {
        refuse(kNoInvitationText);
        return nullptr;
    }
    db.RemovePartyRequest(room->id, request.userId);
    return room;
}

}  // namespace

RoomPtr ServerRoomManager::FindOwnedPartyRoom(const std::string& roomId, const std::string& ownerId,
                                              const std::function<void(const char*)>& refuse) {
    const RoomPtr room = FindRoom(roomId);
    if (!room) {
        refuse(kRoomGoneText);
        return nullptr;
    }
    if (room->ownerID != ownerId) {
        refuse(kOwnerNotConfirmedText);
        return nullptr;
    }
    return room;
}

void ServerRoomManager::FriendRequestAddToParty(const std::string& data) {
    const std::vector<std::string> fields = SplitFields(data);
    if (fields.size() < 3)
        return;
    const std::optional<std::int32_t> invited = ParseInt32(fields[2]);
    const RoomPtr room = FindRoom(fields[1]);
    // Only the owner invites, and only into his room while it still takes guests.
    if (!invited || !room || room->ownerID != fields[0] || room->inGame != RoomPhase::partyOpen)
        return;
    const std::string invitedId = std::to_string(*invited);
    if (HoldsSeat(*room, invitedId))
        return;
    Mongo& db = links.db;
    if (db.AddPartyRequest(room->id, invitedId))
        db.SayThisUserYouInvited(invitedId);
}

void ServerRoomManager::GetInviteParty(const std::string& userId,
                                       const NetworkConnection& connection) {
    Mongo& db = links.db;
    std::string rows;
    for (const Model_PartyRequest& invitation :
         db.NewestPartyRequestsOf(userId, kInvitationListSize)) {
        const RoomPtr room = FindRoom(invitation.roomID.value_or(""));
        if (!room || !room->ownerID)
            continue;
        const std::optional<Model_UserAccount> owner = db.FindAccountWithId(*room->ownerID);
        if (!owner || !owner->id)
            continue;
        if (!rows.empty())
            rows += '|';
        rows += *owner->id + ',' + protocol::WithoutSeparators(owner->userName.value_or("")) + ',' +
                std::to_string(owner->activeBanner) + ',' + room->id;
    }
    links.serverCode.SendPacketToClient(
        protocol::MakeMessage(protocol::NetMsg_Main::getInviteParty, rows), connection);
}

void ServerRoomManager::AcceptPartyRoom(const std::string& data,
                                        const NetworkConnection& connection) {
    const std::optional<PartyRequestFields> request = ReadPartyFields(data);
    if (!request)
        return;
    Mongo& db = links.db;
    const std::optional<Model_UserAccount> account = db.FindAccountWithId(request->userId);
    const std::optional<Model_Financials> money = db.FindFinancialsWithId(request->userId);
    if (!account || !money)
        return;
    // A guest pays the friend room type's fee when the match starts, as the owner does.
    if (money->coin < FriendRoomCoinsNeeded()) {
        links.serverCode.SendPacketToClient(
            protocol::MakeMessage(protocol::NetMsg_Main::acceptPartyRoomFieldForMoney, "0"),
            connection);
        return;
    }
    const auto refuse = [&](const char* text) {
        db.setNewMessageUserID(text, request->userId);
        db.ExitFromParty(connection);
    };
    const RoomPtr room = TakeInvitation(*this, db, *request, refuse);
    if (!room)
        return;
    if (HoldsSeat(*room, request->userId)) {
        // Already a guest (an invitation sent twice): he gets the room as it is.
        links.serverCode.SendAllUserInRoomWeHaveIncomer(room->id);
        return;
    }
    if (room->inGame != RoomPhase::partyOpen ||
        room->inRoomUserDatas.size() >= static_cast<std::size_t>(room->capacity)) {
        refuse(kRoomFullText);
        return;
    }
    InRoomUserData guest;
    guest.id = account->id.value_or(request->userId);
    guest.username = account->userName.value_or("");
    guest.activeBanner = account->activeBanner;
    guest.enterType = kFriendRoomTypeId;
    guest.coin = serverData.startCoinUser;
    guest.isConnect = true;
    if (const std::optional<Model_Values> values = db.FindValueWithId(request->userId))
        guest.en = values->activeEnvironment;
    room->inRoomUserDatas.push_back(guest);
    links.serverCode.SendAllUserInRoomWeHaveIncomer(room->id);
}

void ServerRoomManager::IgnorePartyRoom(const std::string& data) {
    const std::optional<PartyRequestFields> request = ReadPartyFields(data);
    if (!request)
        return;
    Mongo& db = links.db;
    const auto refuse = [&](const char* text) { db.setNewMessageUserID(text, request->userId); };
    const RoomPtr room = TakeInvitation(*this, db, *request, refuse);
    if (!room)
        return;
}

void ServerRoomManager::ExitMeFromThisParty(const std::string& data) {
    const std::optional<PartyRequestFields> request = ReadPartyFields(data);
    if (!request)
        return;
    Mongo& db = links.db;
    const RoomPtr room = FindOwnedPartyRoom(
        request->roomId, request->ownerId,
        [&](const char* text) { db.setNewMessageUserID(text, request->userId); });
    // Someone who holds no seat changes nothing: a full room stays full.
    if (!room || !IsOpenOrFullParty(room->inGame) || !HoldsSeat(*room, request->userId))
        return;
    RemoveGuest(*room, request->userId);
}

void ServerRoomManager::AdminRemoveUserFromThisParty(const std::string& data,
                                                     const NetworkConnection& connection) {
    const std::optional<PartyRequestFields> request = ReadPartyFields(data);
    if (!request)
        return;
    Mongo& db = links.db;
    // A refusal is the asking owner's to read, not the named player's.
    const RoomPtr room =
        FindOwnedPartyRoom(request->roomId, request->ownerId,
                           [&](const char* text) { db.SetNewMessageNc(text, connection); });
    // Only a guest's seat goes; the notice 87 goes only to a player who was removed,
    // since it takes his client out of whatever friend room it shows.
    if (!room || !IsOpenOrFullParty(room->inGame) || request->userId == request->ownerId ||
        !HoldsSeat(*room, request->userId))
        return;
    SendToUserIfOnline(links.host, request->userId,
                       protocol::code(protocol::NetMsg_Main::adminRemoveUserFromThisParty));
    RemoveGuest(*room, request->userId);
}

void ServerRoomManager::RemoveGuest(RoomData& room, const std::string& userId) {
    room.inGame = RoomPhase::partyOpen;
    RemovePlayerFromRoom(room, userId, NetworkConnection{});
    links.serverCode.SendAllUserInRoomWeHaveIncomer(room.id);
}

}  // namespace server
