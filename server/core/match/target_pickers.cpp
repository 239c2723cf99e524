#include "server/core/match/target_pickers.h"

#include <vector>

#include "protocol/fields.h"

namespace server {

std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCart(const RoomData& room,
                                                                     const std::string& userID,
                                                                     engine::Random& random) {
    std::size_t best = 0;
    std::vector<const InRoomUserData*> candidates;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        if (seat.id == userID || seat.isDead != SeatStatus::inPlay)
            continue;
        // An empty hand text still counts as one field, as the clients count it.
        const std::size_t cards = protocol::SplitFields(seat.cardInHand.value_or(""), ',').size();
        if (cards > best) {
            candidates = {&seat};
            best = cards;
        } else if (cards == best) {
            candidates.push_back(&seat);
        } else {
            break;
        }
    }
    if (candidates.empty())
        return std::nullopt;
    const auto drawn = random.range(0, static_cast<std::int64_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(drawn)]->id;
}

}  // namespace server
