// The once-a-second room tick: every room's life cycle, then the pending actions.
#include <algorithm>
#include <exception>

#include "engine/clock.h"
#include "engine/log.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/frame_budget.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr float kDealtWaitSeconds = 35;  // a dealt room waits this long for its seats

bool IsOpenOrFullParty(int phase) {
    return phase == RoomPhase::partyOpen || phase == RoomPhase::partyFull;
}

bool EverySeatConnected(const RoomData& room) {
    return std::all_of(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                       [](const InRoomUserData& seat) { return seat.isConnect; });
}

bool HoldsCapacity(const RoomData& room) {
    return room.inRoomUserDatas.size() == static_cast<std::size_t>(room.capacity);
}

/// The twelve rules of one room, in order; each sees the room as the earlier ones
/// left it, so one tick can deal and start a room, or close and destroy it.
void RunRoomRules(ServerRoomManager& registry, const RoomPtr& room) {
    const protocol::ServerData& settings = registry.serverData;
    RoomData& r = *room;

    // 1. Ageing.
    r.aliveTime += 1;
    r.aliveTurn += 1;
    // 2. Any room outliving its life limit closes, a running match included.
    if (r.aliveTime > static_cast<float>(settings.aliveTimeRoom))
        r.inGame = RoomPhase::roomClosing;
    // 3. A public room that has waited long enough may get a bot.
    if (r.aliveTime > static_cast<float>(settings.timeStartCpuUser) &&
        r.inGame == RoomPhase::roomFilling &&
        r.inRoomUserDatas.size() < static_cast<std::size_t>(r.capacity)) {
        registry.bots->AddCpuUserInThisRoom(room);
    }
    // 4. A bot's turn starts its decision, once.
    if (r.inGame == RoomPhase::roomPlaying && r.userTurn >= 0 &&
        static_cast<std::size_t>(r.userTurn) < r.inRoomUserDatas.size() &&
        r.inRoomUserDatas[static_cast<std::size_t>(r.userTurn)].isCpu == 1 && r.status == 100 &&
        !r.aiTurnTask) {
        r.aiTurnTask = true;
        registry.bots->StartAiTurn(room,
                                   r.inRoomUserDatas[static_cast<std::size_t>(r.userTurn)].id);
    }
    // 5. An idle turn is forced on.
    if (r.aliveTurn > static_cast<float>(kIdleTurnSeconds) && r.inGame == RoomPhase::roomPlaying) {
        r.aliveTurn = 0;
        registry.matchRules->GameFunction_ForceChangeTurn(room);
    }
    // 6. A full public room is dealt.
    if (HoldsCapacity(r) && r.inGame == RoomPhase::roomFilling) {
        r.aliveTurn = 0;
        registry.alertToClientsRoomReadyWithRoomData(room);
    }
    // 7. A dealt room whose seats are all ready starts.
    if (r.inGame == RoomPhase::roomDealt && EverySeatConnected(r)) {
        r.aliveTurn = 0;
        registry.alertToClientsStartGames(room);
    }
    // 8. A dealt room whose seats did not all become ready is cancelled.
    if (r.inGame == RoomPhase::roomDealt && r.aliveTurn > kDealtWaitSeconds)
        registry.cancelStalledDealtRoom(r);
    // 9. A long match is checked for a lone survivor.
    if (r.inGame == RoomPhase::roomPlaying &&
        r.aliveTime > static_cast<float>(settings.aliveTimeNeedCheck))
        registry.aliveTimeNeedCheckRoom(room);
    // 10. A friend room that never started expires.
    if (r.aliveTurn > static_cast<float>(settings.friendTimeExpired) &&
        IsOpenOrFullParty(r.inGame)) {
        registry.links.db.RemoveAllPartyRoom(r.id);
        registry.AlertToOwnerAndClientsRoomDeletedForTime(r);
    }
    // 11. A full friend room tells its owner he may start.
    if (HoldsCapacity(r) && r.inGame == RoomPhase::partyOpen)
        registry.AlertToOwnerReadyForPlay(r);
    // 12. A closing room is destroyed.
    if (r.inGame == RoomPhase::roomClosing)
        registry.DestroyRoomWithAllDatas(room);
}

}  // namespace

void ServerRoomManager::update() {
    if (!roomWalkActive) {
        if (frameClock().now() < nextTime)
            return;
        // From its own value, not from the clock: a long frame leaves ticks behind, and
        // they run on the following frames, one per frame, until the schedule catches up.
        nextTime += interval;
        BeginRoomWalk();
    }
    if (ContinueRoomWalk(true))
        HandleActions();
}

void ServerRoomManager::HandleRooms() {
    BeginRoomWalk();
    ContinueRoomWalk(false);
}

void ServerRoomManager::BeginRoomWalk() {
    roomWalkActive = true;
    roomWalkNext = 0;
    roomWalkEnd = rooms.size();
}

bool ServerRoomManager::ContinueRoomWalk(bool budgeted) {
    // This piece of the tick's store work is one transaction, so the deals and starts
    // of many rooms commit once instead of once for every seat; each room runs in a
    // nested one, so a failure undoes that room's writes only.
    try {
        links.db.RunInTransaction([&] {
            bool first = true;
            while (roomWalkNext < std::min(roomWalkEnd, rooms.size())) {
                if (!first && budgeted && !FrameBudgetLeft(frameClock()))
                    return;
                first = false;
                const RoomPtr room = rooms[roomWalkNext];
                // One boundary per room: a storage failure in one room's rules must not
                // stop the tick for the others nor end the server.
                try {
                    links.db.RunInTransaction([&] { RunRoomRules(*this, room); });
                } catch (const std::exception& failure) {
                    engine::logLine("room tick failed for room " + room->id + ": " +
                                    failure.what());
                }
                // A destroyed room has left its place to the room behind it, which
                // is visited next.
                if (roomWalkNext < rooms.size() && rooms[roomWalkNext] == room)
                    ++roomWalkNext;
            }
        });
    } catch (const std::exception& failure) {
        // The commit itself failed (a full disk): every room's writes of this piece are undone.
        engine::logLine(std::string("room tick's store work failed: ") + failure.what());
    }
    if (roomWalkNext < std::min(roomWalkEnd, rooms.size()))
        return false;
    roomWalkActive = false;
    return true;
}

void ServerRoomManager::aliveTimeNeedCheckRoom(const RoomPtr& room) {
    const auto gone =
        std::count_if(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                      [](const InRoomUserData& seat) { return seat.isDead != SeatStatus::inPlay; });
    if (gone != 4)
        return;
    // One seat is left in play: that is the end of the match, with its winner booked.
    if (matchRules->CheckWinAndLoseGame(room))
        return;
    room->inGame = RoomPhase::roomClosing;
}

}  // namespace server
