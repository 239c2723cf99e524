/*
 * Chooses an opponent's seat by cards, by coins or by chance, reading the room without changing
 * it. Both most-cards pickers share one walk that gathers candidates, then settle ties by a random
 * draw or by coins. Candidates are pointers into the room's seat list, so they must not outlive a
 * change to it; callers get a copy of the id instead.
 */
#include "server/core/match/target_pickers.h"

#include <vector>

#include "protocol/fields.h"

namespace server {
namespace {

bool IsOpponent(const InRoomUserData& seat, const std::string& userID) {
    return seat.id != userID && seat.isDead == SeatStatus::inPlay;
}

/// The candidates of the most-cards walk, in seat order.
std::vector<const InRoomUserData*> MostCardsWalk(const RoomData& room, const std::string& userID) {
    // Since even an empty hand counts as one, the first opponent always beats this zero and
    // becomes a candidate.
    std::size_t best = 0;
    std::vector<const InRoomUserData*> candidates;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        if (!IsOpponent(seat, userID))
            continue;
        // An empty hand text still counts as one field, as the clients count it.
        const std::size_t cards = protocol::SplitFields(seat.cardInHand.value_or(""), ',').size();
        // A strictly larger hand discards the earlier candidates. Hands of 1, 2, 2, 1, 3 give the
        // second and third seats: the fourth ends the walk before the 3 is reached.
        if (cards > best) {
            candidates = {&seat};
            best = cards;
        } else if (cards == best) {
            candidates.push_back(&seat);
        } else {
            break;
        }
    }
    return candidates;
}

std::optional<std::string> DrawOne(const std::vector<const InRoomUserData*>& seats,
                                   engine::Random& random) {
    if (seats.empty())
        return std::nullopt;
    // The size serves as an excluded upper bound: three seats need an index of 0, 1 or 2.
    const auto drawn = random.range(0, static_cast<std::int64_t>(seats.size()));
    return seats[static_cast<std::size_t>(drawn)]->id;
}

}  // namespace

std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCart(const RoomData& room,
                                                                     const std::string& userID,
                                                                     engine::Random& random) {
    return DrawOne(MostCardsWalk(room, userID), random);
}

std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(
    const RoomData& room, const std::string& userID) {
    const std::vector<const InRoomUserData*> candidates = MostCardsWalk(room, userID);
    if (candidates.empty())
        return std::nullopt;
    const InRoomUserData* chosen = candidates.front();
    // Coins of 3, 5, 5 choose the second candidate. If nobody has coins, nothing exceeds zero and
    // the front candidate stays.
    int most = 0;
    for (const InRoomUserData* seat : candidates) {
        if (seat->coin > most) {
            most = seat->coin;
            chosen = seat;
        }
    }
    return chosen->id;
}

std::optional<std::string> GetOneUserNotMeAndDiedUserAndHaveMoreCoin(const RoomData& room,
                                                                     const std::string& userID) {
    std::optional<std::string> chosen;
    int most = 0;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        // Unlike the strict test above, >= lets a later equal win: coins of 4, 6, 6 choose the
        // third seat.
        if (IsOpponent(seat, userID) && seat.coin >= most) {
            most = seat.coin;
            chosen = seat.id;
        }
    }
    return chosen;
}

std::optional<std::string> GetOneUserNotDiedUserWhenUsersIsCpuAndSkipThis(
    const RoomData& room, const std::string& skipUserID, engine::Random& random) {
    std::vector<const InRoomUserData*> bots;
    for (const InRoomUserData& seat : room.inRoomUserDatas)
        if (seat.isCpu == 1 && IsOpponent(seat, skipUserID))
            bots.push_back(&seat);
    return DrawOne(bots, random);
}

}  // namespace server
