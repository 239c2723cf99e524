// The choice of a free bot account for a room: a storage member that reads the room,
// so it is defined here, above the storage.
#include <cstdint>

#include "server/core/bots/bot_request.h"
#include "server/core/rooms/shuffle.h"
#include "server/services/storage/mongo_bots.h"

namespace {

// The page of candidates starts past the first free account and ends before the last
// two: with C free accounts the skip is drawn from 1 to C - 12.
constexpr std::int64_t kFreeForSkipDraw = 12;
constexpr std::int64_t kCandidates = 10;

}  // namespace

std::optional<std::string> MongoBots::GetUserCpuPlayer(const server::RoomData& room) {
    const std::int64_t free = CountFreeCpuUsers();
    if (free <= 0)
        return std::nullopt;
    // Below 12 free accounts that range is empty: the page then starts at the first.
    const std::int64_t skip =
        free >= kFreeForSkipDraw ? random().range(1, free - kFreeForSkipDraw + 1) : 0;
    std::vector<Model_Values> page = FindFreeCpuUsers(skip, kCandidates);
    server::Shuffle(page, random());
    for (const Model_Values& record : page) {
        if (record.id && server::SeatWithId(room, *record.id) == nullptr)
            return record.id;
    }
    return std::nullopt;
}
