/*
 * Holds the bots' shared draws and card counts: random helpers with inclusive bounds, a seat
 * lookup by id, and counts of a role in a hand or among the face cards.
 */
#include "server/core/bots/bot_request.h"

#include <algorithm>
#include <cstdint>

#include "server/core/match/card_roles.h"

namespace server {
namespace {

int CountRole(const std::string& cards, int role) {
    const std::vector<std::string> ids = CardsOfHand(cards);
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](const std::string& id) {
        return RoleNumberOfCard(id) == role;
    }));
}

}  // namespace

int DrawBetween(engine::Random& random, int first, int last) {
    // `range` excludes its upper end, hence the + 1, done in 64 bits so the largest int does not
    // overflow.
    return static_cast<int>(random.range(first, static_cast<std::int64_t>(last) + 1));
}

// True once in n - 1 draws: n = 5 draws 1 to 4 and succeeds on 4, and n = 2 always succeeds.
bool OddsDraw(engine::Random& random, int n) {
    if (n <= 1)
        return false;
    return DrawBetween(random, 1, n - 1) == n - 1;
}

const InRoomUserData* SeatWithId(const RoomData& room, const std::string& userID) {
    for (const InRoomUserData& seat : room.inRoomUserDatas)
        if (seat.id == userID)
            return &seat;
    return nullptr;
}

int CountMyCartShow(int role, const RoomData& room, const std::string& userID) {
    const InRoomUserData* seat = SeatWithId(room, userID);
    return seat == nullptr ? 0 : CountRole(seat->cardInHand.value_or(""), role);
}

// One face card and two in hand give 3; an id without a seat counts the face cards alone.
int CountActiveCartShow(int role, const RoomData& room, const std::string& userID) {
    return CountRole(room.faceCart.value_or(""), role) + CountMyCartShow(role, room, userID);
}

}  // namespace server
