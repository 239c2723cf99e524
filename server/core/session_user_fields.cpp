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
