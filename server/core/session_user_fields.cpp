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
    {NetMsg_Main::clientStartMatchMaking, 0},  // user id, room type id
    {NetMsg_Main::clientReadyToPlay, 0},       // user id, room id
    {NetMsg_Main::createFriendRoom, 0},        // user id
    {NetMsg_Main::friendRoomEnded, 0},         // owner id, room id
    {NetMsg_Main::startPlayFriendlyGame, 0},   // owner id, room id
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
