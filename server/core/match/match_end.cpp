// The end of a match: found while a packed state is built (or when a player leaves),
// run once per room, with the winner's bookkeeping and the end messages.
#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "protocol/message_codes.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

void LogStoreFailure(const std::string& what, const RoomData& room, const std::exception& e) {
    engine::logLine(what + " of room " + room.id + " not stored: " + e.what());
}

}  // namespace

bool GameRulesBase::CheckWinAndLoseGame(const RoomPtr& room) {
    return room != nullptr && CheckWinAndLoseGame(*room);
}

bool GameRulesBase::CheckWinAndLoseGame(RoomData& room) {
    // Only the room the registry holds, and only while it plays: a routine's copy, a
    // second next turn or a late answer after the end finds nothing to end.
    if (room.inGame != RoomPhase::roomPlaying ||
        links.serverRoomManager.FindRoom(room.id).get() != &room)
        return false;
    const auto gone = std::count_if(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                                    [](const InRoomUserData& seat) { return isDeadUser(seat); });
    if (room.inRoomUserDatas.empty() ||
        static_cast<std::size_t>(gone) + 1 != room.inRoomUserDatas.size())
        return false;
    const auto winner = std::find_if(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                                     [](const InRoomUserData& seat) { return !isDeadUser(seat); });
    WeHaveWinnerEndGame(winner->id, room);
    return true;
}

void GameRulesBase::WeHaveWinnerEndGame(const std::string& winnerID, RoomData& room) {
    // The room closes before anything is booked, so that nothing can end it again,
    // even when the storage fails part-way.
    room.inGame = RoomPhase::roomClosing;
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        const InRoomUserData seat = room.inRoomUserDatas[i];
        if (seat.isCpu == 1)
            links.serverRoomManager.bots->UnHoldCpuUser(seat.id, room.id);
        if (seat.id == winnerID && !isDeadUser(seat)) {
            std::string reward;
            try {
                reward = links.db.BookMatchWinner(room, seat);
            } catch (const std::exception& failure) {
                LogStoreFailure("the winner " + seat.id, room, failure);
            }
            SendToUser(seat.id, protocol::MakeMessage(NetMsg_Main::winGame,
                                                      reward + ";" + std::to_string(seat.xp)));
        } else if (seat.isDead == SeatStatus::out) {
            SendToUser(seat.id, protocol::MakeMessage(NetMsg_Main::WinnerGame, winnerID));
        }
    }
}

void GameRulesBase::startSaveGameInDatabse(const RoomData& room) {
    try {
        links.db.startSaveGameInDatabse(room);
    } catch (const std::exception& failure) {
        LogStoreFailure("the match record", room, failure);
    }
}

void GameRulesBase::gamePartyDistroyDatabse(const RoomData& room) {
    try {
        links.db.gamePartyDistroyDatabse(room);
    } catch (const std::exception& failure) {
        LogStoreFailure("the cancel", room, failure);
    }
}

}  // namespace server
