/*
 * Builds the room type table once, on the first call, and gives every caller a reference to that
 * same constant vector.
 */
#include "protocol/room_types.h"

namespace protocol {

const std::vector<RoomTypeSeed>& SeedRoomTypes() {
    static const std::vector<RoomTypeSeed> types = {
        {0, "مبتدی", 200, 0, {1, 0, -1}, {300, 150, 0}},
        {1, "بازی با بزرگان", 5000, 1, {3, 1, -1}, {6500, 3000, 0}},
        {2, "حرفه ای", 1000, 0, {2, 0, -1}, {1400, 650, 0}},
        {kFriendRoomTypeId, "دوستانه", 5000, 1, {0, 0, 0}, {5000, 3000, 2000}},
    };
    return types;
}

}  // namespace protocol
