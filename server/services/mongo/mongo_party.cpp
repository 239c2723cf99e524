// The party-room operations that the friend rooms themselves call: deleting a room's
// invitations, a guest's exit and the "leave the friend-room screen" signal.
#include "protocol/message_codes.h"
#include "server/core/request_fields.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace {

constexpr const char* kRoomGoneText = "متاسفانه اتاق بازی دوستانه حذف شده است.";
constexpr const char* kOwnerNotConfirmedText = "مشکلی پیش آمده است.مالکیت اتاق بازی تایید نشد.";

bool IsOpenOrFullParty(int phase) {
    return phase == server::RoomPhase::partyOpen || phase == server::RoomPhase::partyFull;
}

}  // namespace

void Mongo::RemoveAllPartyRoom(const std::string& roomID) {
    partyRequest.deleteMany(store::Filter().eq("roomID", roomID));
}

void Mongo::ExitFromParty(const server::NetworkConnection& connection) {
    if (serverCode == nullptr)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::exitFromParty);
    serverCode->SendPacketToClient(message, connection);
}

void Mongo::ExitMeFromThisParty(const std::string& data) {
    const std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 3 || serverCode == nullptr || serverCode->serverRoomManager == nullptr)
        return;
    const std::string& userId = fields[0];
    const std::string& roomId = fields[1];
    const std::string& ownerId = fields[2];
    server::ServerRoomManager& registry = *serverCode->serverRoomManager;
    const server::RoomPtr room = registry.FindRoom(roomId);
    if (!room) {
        setNewMessageUserID(kRoomGoneText, userId);
        return;
    }
    if (room->ownerID != ownerId) {
        setNewMessageUserID(kOwnerNotConfirmedText, userId);
        return;
    }
    // Once dealt, the friend room is a match: leaving it is the match's own business,
    // and reopening it here would break the running match.
    if (!IsOpenOrFullParty(room->inGame))
        return;
    room->inGame = server::RoomPhase::partyOpen;
    registry.RemovePlayerFromRoom(*room, userId, server::NetworkConnection{});
    serverCode->SendAllUserInRoomWeHaveIncomer(roomId);
}
