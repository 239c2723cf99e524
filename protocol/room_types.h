// The room types every fresh server starts with, and the client's room choice shows:
// one table, so a card never offers what the server charges differently.
#pragma once

#include <array>
#include <vector>

namespace protocol {

struct RoomTypeSeed {
    int id = 0;
    const char* name = "";
    int entryCoin = 0;
    int isVip = 0;              // 1 = a VIP room
    std::array<int, 3> cups{};  // first, second and third place
    std::array<int, 3> coins{};
};

/// In insertion order; the last one (id 3) is the friend rooms' type, which the
/// room choice does not show.
const std::vector<RoomTypeSeed>& SeedRoomTypes();

/// The id of the friend rooms' type.
inline constexpr int kFriendRoomTypeId = 3;

}  // namespace protocol
