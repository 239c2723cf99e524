#include "server/core/session_user_fields.h"

#include "protocol/message_codes.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

struct UserIdField {
    NetMsg_Main code;
    int field;
};

// One row per code whose data names its sender; each area adds the rows of its codes.
constexpr UserIdField kUserIdFields[] = {
    {NetMsg_Main::sayhelloToServer, 0},
    {NetMsg_Main::WantActiveItem, 0},
    {NetMsg_Main::ClientUpdateLocalCoin, 0},
    {NetMsg_Main::ChangeExpiretVip, 0},
    {NetMsg_Main::UpdateWheelDate, 0},
    {NetMsg_Main::clientStartMatchMaking, 0},         // user id, room type id
    {NetMsg_Main::clientReadyToPlay, 0},              // user id, room id
    {NetMsg_Main::createFriendRoom, 0},               // user id
    {NetMsg_Main::friendRoomEnded, 0},                // owner id, room id
    {NetMsg_Main::startPlayFriendlyGame, 0},          // owner id, room id
    {NetMsg_Main::addRelationRequest, 0},             // user id, target, mode
    {NetMsg_Main::relationRequestList, 0},            // user id, mode, skip
    {NetMsg_Main::acceptRelationRequest, 0},          // user id, other id
    {NetMsg_Main::ignoreRelationRequest, 0},          // user id, other id
    {NetMsg_Main::friendListAvailable, 0},            // user id, skip
    {NetMsg_Main::friendListAvailableSearchName, 0},  // user id, name
    {NetMsg_Main::friendRequestAddToParty, 0},        // owner id, room id, invited id
    {NetMsg_Main::getInviteParty, 0},                 // user id
    {NetMsg_Main::acceptPartyRoom, 0},                // user id, room id, owner id
    {NetMsg_Main::ignorePartyRoom, 0},                // user id, room id, owner id
    {NetMsg_Main::exitMeFromThisParty, 0},            // user id, room id, owner id
    {NetMsg_Main::adminRemoveUserFromThisParty, 2},   // removed id, room id, owner id
    {NetMsg_Main::LeaveMeFromRoom, 1},                // room id, user id
    {NetMsg_Main::ConnectionLog, 1},                  // room id, user id, index, kind
};

}  // namespace

std::optional<int> SenderUserIdField(std::int32_t code) {
    for (const auto& row : kUserIdFields) {
        if (protocol::code(row.code) == code)
            return row.field;
    }
    return std::nullopt;
}

}  // namespace server
