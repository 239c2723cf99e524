// `ServerRoomManager`: the registry of every live room and pending action.
//
// Rooms live in memory only. The registry owns them (through shared pointers, so a
// routine that keeps a room across a wait keeps it alive), runs the once-a-second
// room tick and ages the pending actions. Everything here runs on the main thread.
//
// The definitions are spread over one file per area: room_registry.cpp (finding,
// creating, seating, disconnect marking), friend_rooms.cpp (74, 89, 76),
// party_guests.cpp (80 to 87), leave_filling_room.cpp (37), chat_relay.cpp (38), room_tick.cpp
// (the tick and its rules), room_deal.cpp (the deal and the start), room_notices.cpp
// (the cancel and the friend-room notices), room_destroy.cpp, pending_actions.cpp.
//
// What the life cycle asks of the bots, the rules of a match and the referral prizes
// goes through the interfaces of room_links.h; each link does nothing until its part exists.
#pragma once

#include "server/core/layer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "protocol/server_data.h"
#include "server/core/rooms/room_data.h"
#include "server/core/rooms/room_links.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"

struct Model_UserAccount;

namespace server {

class ServerRoomManager : public engine::Component {
  public:
    ServerRoomManager(ServerLinks& serverLinks, protocol::ServerData data)
        : links(serverLinks), serverData(std::move(data)) {}

    // --- Finding and making rooms (room_registry.cpp).

    /// The first room whose id equals `roomId`, or null.
    RoomPtr FindRoom(const std::string& roomId) const;
    /// Makes a room from `need`, appends it to `rooms` and returns its id. The id is
    /// drawn again while a live room or a stored match record already holds it.
    std::string CreateNewRoom(const RoomCreateNeedData& need);
    /// Seats a player in the oldest public room with a free seat that does not hold him,
    /// making one when there is none; returns the room id.
    std::string CreateOrFindRoom(const InRoomUserData& seat);
    /// Appends the seats in order until the room is full; the rest are dropped.
    void AddPlayersToRoom(RoomData& room, const std::vector<InRoomUserData>& seats);
    /// Removes the first seat with this id; nothing is sent.
    void RemovePlayerFromRoom(RoomData& room, const std::string& id,
                              const NetworkConnection& connection);

    // --- Disconnects (room_registry.cpp), called by the network loop in this order.

    /// In every room, the first seat holding the account is marked not connected.
    void DisconnectUserGameUI(const Model_UserAccount& account);
    /// In every friend room the account sits in: an owner ends the room, a member leaves it.
    void ExitUserFromFriendlyParty(const Model_UserAccount& account);

    // --- Friend rooms (friend_rooms.cpp).

    /// Code 74, data: the user id. Refused (code 68) below 100 coins or below the
    /// friend room type's entry fee; an owner with one open room gets it back.
    void CreateFriendRoom(const std::string& userID, const NetworkConnection& connection);
    /// Code 89, data: owner id "," room id.
    void StartPlayFriendlyGame(const std::string& msgData);
    /// Code 76, data: owner id "," room id. Also the end of a friend room on its
    /// owner's disconnect and on his return after a login. Only the owner ends his room,
    /// and only before it is dealt (a dealt or running match is not cut short).
    void FriendRoomEnded(const std::string& data);
    /// Tells the other seats that the owner closed the room and marks it closing.
    void AlertToClientsRoomDeletedForAdminRequest(RoomData& room);
    /// The coins a player needs to open or join a friend room: 100, or the friend
    /// room type's entry fee when that is more (every seat pays it at the start).
    int FriendRoomCoinsNeeded() const;

    // --- Friend-room guests (party_guests.cpp). Data "userId,roomId,ownerId" unless
    // said otherwise; refusals are player texts (68). Seats change only before the
    // deal (phase open or full); a seat removed sets the room open again.

    /// Code 80, data "ownerId,roomId,invitedId": the room's owner invites a player
    /// who holds no seat in it, while the room is open; one invitation per room and
    /// player. A new invitation tells the invited player his count (83).
    void FriendRequestAddToParty(const std::string& data);
    /// Code 84, data: the user id. The player's ten newest invitations as rows
    /// "ownerId,ownerName,ownerBanner,roomId" joined by "|"; an invitation whose room
    /// or owner has gone gives no row.
    void GetInviteParty(const std::string& userId, const NetworkConnection& connection);
    /// Code 81: 85 "0" below `FriendRoomCoinsNeeded`; else the invitation is used up
    /// and the player gets a seat and the seats the list (28), or a refusal and 93
    /// (room gone, not the owner's, no invitation, room no longer open or full).
    void AcceptPartyRoom(const std::string& data, const NetworkConnection& connection);
    /// Code 82: the invitation is deleted without a reply, or a refusal.
    void IgnorePartyRoom(const std::string& data);
    /// Code 86, also a guest's disconnect and his return after a login: the guest's
    /// seat goes and the seats get the list (28). A wrong owner or a missing room
    /// answers the user with a text (68).
    void ExitMeFromThisParty(const std::string& data);
    /// Code 87, data "removedId,roomId,ownerId" from the owner: the guest's seat goes,
    /// he is told (87) and the seats get the list (28). Refusals go to the owner.
    void AdminRemoveUserFromThisParty(const std::string& data, const NetworkConnection& connection);
    /// The room with this id when `ownerId` owns it; else `refuse` gets the text of
    /// the reason (room gone, owner not confirmed) and the result is null.
    RoomPtr FindOwnedPartyRoom(const std::string& roomId, const std::string& ownerId,
                               const std::function<void(const char*)>& refuse);
    /// The guest's seat goes, the room is open again and its seats get the list (28).
    void RemoveGuest(RoomData& room, const std::string& userId);

    // --- Lobby requests on public rooms and the chat of a room.

    /// Code 37, data "roomId,userId" (leave_filling_room.cpp): from a public room that
    /// is still filling, the seat goes and pays half its room type's entry fee; the
    /// seats get the list (28). Rooms in other phases keep their seats.
    void LeaveMeFromRoom(const std::string& data);
    /// Code 38, data "roomId,userId,index,kind" (chat_relay.cpp): relayed only from a
    /// player who holds a seat of the room, with an index and a kind that read as
    /// numbers, and a VIP line only while his VIP runs.
    void HandleConnectionLog(const std::string& data);

    // --- The room tick (room_tick.cpp, room_deal.cpp, room_notices.cpp, room_destroy.cpp).

    /// Every frame: once the frame clock has reached `nextTime`, `nextTime` grows by
    /// `interval` (from its own value, so ticks missed in a long frame run on the
    /// following frames, one per frame) and a tick begins: the rooms present then, in
    /// pieces of a frame's work budget (frame_budget.h), then `HandleActions` in the
    /// frame that steps the last room. No tick begins while one is under way.
    void update() override;
    /// The room life cycle: every room in list order, its twelve rules in order, all
    /// in this call.
    void HandleRooms();
    /// A tick's walk begins: the rooms in the list now are stepped by the next calls
    /// of `ContinueRoomWalk`; rooms created later wait for the next tick.
    void BeginRoomWalk();
    /// Steps the walk's rooms in list order, at least one, and while `budgeted` goes
    /// on only within the frame's work budget. True once no room is left.
    bool ContinueRoomWalk(bool budgeted);
    /// The deal of a full room: phase dealt, life counted from now, deck, hands and
    /// bank, the deal text to every seat, then the match record.
    void alertToClientsRoomReadyWithRoomData(const RoomPtr& room);
    /// Deck, hands, bank and turn of a deal, and the deal text (code 11) to every seat.
    void startGameInitialize(RoomData& room);
    /// The start of a dealt room whose seats are all ready: every seat pays its entry
    /// fee, the phase becomes playing, every seat gets code 13 and bots are held.
    void alertToClientsStartGames(const RoomPtr& room);
    /// The seat pays its room type's entry fee. A storage failure is logged and the
    /// seat goes on unpaid: the tick must not leave the room to be charged again.
    /// Returns the coins taken.
    int chargeEntryFee(const InRoomUserData& seat);
    /// Code 13 to every online seat; every bot seat is marked busy.
    void startGame(RoomData& room);
    /// The cancel of a dealt room whose seats did not all become ready: the match
    /// record is marked, ready seats are told (46 "0,"), the others pay and are told
    /// (46 "1,"), the room closes.
    void cancelStalledDealtRoom(RoomData& room);
    /// Code 46 "typeUser,roomID" to the user when he is online.
    void alertPartyRemove(const std::string& userID, int typeUser, const std::string& roomID);
    /// The first seat with this id pays its entry fee, then code 46 with type 1.
    void playcoinUserOffline(RoomData& room, const std::string& userID);
    /// A playing room past `aliveTimeNeedCheck` with exactly one seat left in play
    /// ends its match (or, without the rules of a match, closes).
    void aliveTimeNeedCheckRoom(const RoomPtr& room);
    /// A full open friend room whose owner is online: phase full and code 88 to him.
    void AlertToOwnerReadyForPlay(RoomData& room);
    /// Code 75 to every online seat, the owner included; the room closes.
    void AlertToOwnerAndClientsRoomDeletedForTime(RoomData& room);
    /// Referral checks of the humans, bots freed, the room and its pending actions removed.
    /// Takes its own reference: a caller may pass an element of `rooms`, which this erases.
    void DestroyRoomWithAllDatas(RoomPtr room);
    /// Removes the room at this position of `rooms` (its memory goes with the last
    /// holder); a tick under way keeps its place in the list.
    void RoomRemoved(std::size_t index);

    // --- Pending actions (pending_actions.cpp).

    /// Appends a new entry of age 0 and returns its serial.
    std::uint64_t AddAction(const std::string& roomID, const std::string& actionName,
                            const std::string& userID, int typeTime);
    /// True while an entry with this room id and name exists.
    bool ActionFinder(const std::string& roomID, const std::string& actionName) const;
    /// Removes the first entry with this room id and name; none, nothing happens.
    void DestroyAction(const std::string& roomID, const std::string& actionName);
    /// Removes every entry of the room.
    void DestroyActionsRoom(const RoomData& room);
    /// Removes the entry at this position of `actions`.
    void ActionsRemoved(std::size_t index);
    /// The ageing: every entry present at the start of the walk, and every entry added
    /// during it, is aged by one exactly once; an entry older than
    /// `ServerData.aliveTimeAction_B` fires (`DestroyAndDoAction`).
    void HandleActions();
    /// Runs the time-out handler of an expired entry (none when its room has gone or
    /// its name has none) and removes the entry if the handler left it in the list.
    void DestroyAndDoAction(ActionData entry);

    // --- Links to the parts that fill the life cycle in (see room_links.h).

    RoomLink<BotSeating, NoBots> bots;
    RoomLink<MatchRules, NoMatchRules> matchRules;
    RoomLink<ActionTimeouts> actionTimeouts;
    RoomLink<ReferralPrizes, NoReferralPrizes> referralPrizes;

    // --- State.

    ServerLinks& links;
    protocol::ServerData serverData;
    std::vector<RoomPtr> rooms;          // every live room, in creation order
    std::vector<ActionData> actions;     // every pending action, in creation order
    int interval = 1;                    // seconds between two room ticks
    double nextTime = 0;                 // frame-clock time of the next tick
    bool roomWalkActive = false;         // a tick's rooms are being stepped
    std::size_t roomWalkNext = 0;        // position in `rooms` of the walk's next room
    std::size_t roomWalkEnd = 0;         // position just past the walk's last room
    std::uint64_t lastActionSerial = 0;  // the serial given to the newest pending action
};

}  // namespace server
