// `MongoBots`: the accounts of the computer-controlled players and their busy mark
// (mongo_bots.cpp). The choice of a free one for a room reads the room, so it is
// defined above the storage (server/core/bots/mongo_cpu_player.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/models/records.h"
#include "server/services/storage/mongo_login.h"
#include "server/services/storage/mongo_store.h"

namespace server {
struct RoomData;
}  // namespace server

class MongoBots : public virtual MongoStore, public virtual MongoLogin {
  public:
    /// Stores one bot account, its four records in one transaction: the owned avatar
    /// (1 to 9) drawn first, then a fresh id, cups 10 to 29, experience 0 to 999, the
    /// avatar shown (one time in three 15 to 29, else 31 to 35), coins 0 to 4,999,999,
    /// weekly cups 0 to 9 and monthly cups 0 to 29; `deviceId` "0", `isCpu` 1,
    /// `inGame` 0. The `deviceId` argument is not stored. Returns the new id.
    std::string CreateUserDemo(const std::string& deviceId, const std::string& username);
    /// The bot's values record gets `inGame` 1 (busy); no record, nothing happens.
    void HoldCpuUser(const std::string& userID);
    /// The bot's values record gets `inGame` 0 (free); no record, nothing happens.
    void UnHoldCpuUser(const std::string& userID);
    /// How many bot accounts are free (`isCpu` 1, `inGame` 0).
    std::int64_t CountFreeCpuUsers();
    /// The values records of free bot accounts in store order, `skip` passed over and
    /// at most `limit` returned; the store applies both.
    std::vector<Model_Values> FindFreeCpuUsers(std::int64_t skip, std::int64_t limit);
    /// The id of a free bot account that no seat of `room` holds: a page of at most
    /// ten free accounts from a skip drawn from 1 to C - 12 (C free accounts; from the
    /// first when C is below 12), shuffled, and the first not seated. Nothing when
    /// there is no free account or all of the page are seated.
    std::optional<std::string> GetUserCpuPlayer(const server::RoomData& room);
};
