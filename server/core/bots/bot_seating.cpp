// Seating bots in waiting public rooms, and the busy mark of their accounts.
#include <exception>

#include "engine/log.h"
#include "server/core/bots/ai.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/storage/mongo.h"

namespace server {

void AI::AddCpuUserInThisRoom(const RoomPtr& room) {
    const int chance = links.host.chanceBot;
    if (chance <= 0)
        return;
    if (DrawBetween(random(), 1, chance) == chance)
        FindUserCanPlayAsCpu(room);
}

void AI::FindUserCanPlayAsCpu(const RoomPtr& room) {
    HandleStartMatchMakingCpuAdded(links.db.GetUserCpuPlayer(*room));
}

void AI::HandleStartMatchMakingCpuAdded(const std::optional<std::string>& userID) {
    if (!userID)
        return;
    const std::optional<Model_UserAccount> account = links.db.FindAccountWithId(*userID);
    const std::optional<Model_Values> values = links.db.FindValueWithId(*userID);
    if (!account || !values) {
        engine::logLine("bot " + *userID + " has no account to seat");
        return;
    }
    InRoomUserData seat;
    seat.id = *userID;
    seat.username = account->userName.value_or("");
    seat.activeBanner = account->activeBanner;
    seat.isCpu = 1;
    seat.coin = links.serverRoomManager.serverData.startCoinUser;
    seat.isConnect = true;
    seat.enterType = 0;
    seat.en = values->activeEnvironment;
    // Seated as a player from matchmaking would be: possibly in an older room than
    // the one whose tick drew it.
    const std::string roomId = links.serverRoomManager.CreateOrFindRoom(seat);
    HoldCpuUser(*userID, roomId);
    links.serverCode.SendAllUserInRoomWeHaveIncomer(roomId);
}

namespace {

/// The busy mark in the store. The ending of a match frees its bots among its
/// bookings: a storage failure is logged and must not stop them.
void StoreBusyMark(Mongo& db, const std::string& userID, bool busy) {
    try {
        if (busy)
            db.HoldCpuUser(userID);
        else
            db.UnHoldCpuUser(userID);
    } catch (const std::exception& failure) {
        engine::logLine("busy mark of bot " + userID + " not stored: " + failure.what());
    }
}

}  // namespace

void AI::HoldCpuUser(const std::string& userID, const std::string& roomId) {
    if (holds.Hold(userID, roomId))
        StoreBusyMark(links.db, userID, true);
}

void AI::UnHoldCpuUser(const std::string& userID, const std::string& roomId) {
    if (holds.Release(userID, roomId))
        StoreBusyMark(links.db, userID, false);
}

}  // namespace server
