// The records of a live room: the room, its seats, its pending actions.
//
// Rooms live in memory only, in the registry (`ServerRoomManager`). They are held
// by shared pointers: a routine that keeps a room across a wait (a bot's
// decision, a reconnection) keeps it alive until it ends, even after the registry
// has removed it.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The kind of a match. Every room is created as `Strako`.
enum class GameType : int { Strako = 0, StrakoPlus = 1 };

/// The values of `RoomData::inGame`.
namespace RoomPhase {
inline constexpr int roomFilling = 0;   // public room waiting for players
inline constexpr int roomDealt = 1;     // full and dealt; waits until every seat is ready
inline constexpr int roomPlaying = 2;   // the match runs
inline constexpr int roomClosing = -1;  // destroyed at the next tick step that reaches it
inline constexpr int partyOpen = -2;    // friend room open for invitations
inline constexpr int partyFull = -3;    // friend room full; its owner may start
}  // namespace RoomPhase

/// The room type (`Model_Types.id`) every seat of a friend room enters with.
inline constexpr int kFriendRoomTypeId = 3;

/// A playing turn left idle for more room ticks than this is played by the server (the
/// first turn counts from the start of the match, every later one from its state).
inline constexpr int kIdleTurnSeconds = 20;

/// The values of `InRoomUserData::isDead`.
namespace SeatStatus {
inline constexpr int inPlay = 0;
inline constexpr int out = 1;   // no card left
inline constexpr int left = 2;  // left the match
}  // namespace SeatStatus

/// One seat of a room.
struct InRoomUserData {
    std::string id;  // the seated account's id
    std::string username;
    int activeBanner = 0;                   // avatar id
    std::optional<std::string> cardInHand;  // card ids joined by ","; absent until the deal
    int coin = 0;                           // in-match coins
    bool isConnect = true;                  // present and ready in this room
    int isDead = SeatStatus::inPlay;
    int enterType = 0;  // room type paid for
    int entryPaid = 0;  // coins the seat paid when the match started; a refund gives back this
    int isCpu = 0;      // 1 = computer-controlled
    int xp = 0;         // experience earned in this match
    int en = 0;         // active table environment
};

/// One live room.
struct RoomData {
    std::string id;  // 8-digit room id
    int capacity = 5;
    GameType gameType = GameType::Strako;
    float aliveTime = 0;  // seconds of life; 0 again at the deal
    float aliveTurn = 0;  // seconds since the last state, idle step, deal or start
    int inGame = RoomPhase::roomFilling;
    std::optional<std::string> backCart;          // the deck; the first id is the top
    std::optional<std::string> faceCart;          // revealed cards
    int coins = 0;                                // the bank
    int userTurn = 0;                             // index of the seat whose turn it is
    bool aiTurnTask = false;                      // a bot's turn decision is running
    std::vector<InRoomUserData> inRoomUserDatas;  // joining order = turn order
    int status = 0;                         // 100 = a new turn waits; 1 = an action is under way
    std::optional<std::string> liveAction;  // never set or read
    std::optional<std::string> userAssign;
    std::optional<std::string> userChallenger;
    std::optional<std::string> userLastTurnerId;
    bool played = false;
    std::optional<std::string> ownerID;                     // absent for a public room
    std::optional<std::vector<std::string>> canRemoveCart;  // one entry per card owed
    /// The hand a player of this room has just lost at once; the next packed game
    /// state carries it once and empties it. Each room keeps its own.
    std::string deleteCarts;
    /// The role number a block of a `farmande` demand claimed when it was made; its
    /// challenge tests this role, whichever challenge code arrives. 0: no block.
    int blockRole = 0;
    /// How many deck cards, from the top, the open exchange with the deck offers the
    /// player choosing it; read only while that exchange is open.
    int exchangeOffer = 0;

    bool isFriendRoom() const { return ownerID.has_value(); }
};

using RoomPtr = std::shared_ptr<RoomData>;

/// The user ids of the room's seats, in seat order: the recipients of a room broadcast.
inline std::vector<std::string> SeatIds(const RoomData& room) {
    std::vector<std::string> ids;
    ids.reserve(room.inRoomUserDatas.size());
    for (const InRoomUserData& seat : room.inRoomUserDatas)
        ids.push_back(seat.id);
    return ids;
}

/// One pending action of a room.
struct ActionData {
    std::string roomID;
    std::string action;  // the action's name, e.g. "c3" or "a2F_D"
    std::string targetUserID;
    float aliveTimeAction = 0;  // age in seconds
    int typeTime = 0;           // which expiry the clients are shown
    /// Tells entries apart: unique and growing in list order, so the tick's walk can
    /// age each entry once even while time-out handlers remove and add entries.
    /// Given by `ServerRoomManager::AddAction`.
    std::uint64_t serial = 0;
};

/// The data for creating a room; only capacity, gameType, inGame, the seats and the
/// owner are copied into the new room.
struct RoomCreateNeedData {
    int capacity = 5;
    GameType gameType = GameType::Strako;
    int inGame = RoomPhase::roomFilling;
    std::vector<InRoomUserData> inRoomUserDatas;
    std::optional<std::string> ownerID;
    std::optional<std::string> liveAction;
};

}  // namespace server
