// `DataSenderToClient`: builds and sends the server's own messages about a
// player's account and about entering a match.
//
// The account and coin messages are defined here (data_sender_coins.cpp,
// data_sender_keep_alive.cpp); the members that need the room registry are defined
// with it in the core (server/core/data_sender_*.cpp) and are called only from there.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/net_message.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"
#include "server/models/account_records.h"

namespace server {

struct RoomData;
using RoomPtr = std::shared_ptr<RoomData>;

class DataSenderToClient : public engine::Component {
  public:
    explicit DataSenderToClient(ServerLinks& serverLinks) : links(serverLinks) {}

    /// Code 1: sends the received envelope back unchanged.
    void F_KeepConnectionAlive(const protocol::Net_Message& message,
                               const NetworkConnection& connection);

    // --- The account push after a login (data_sender_login_push.cpp).

    /// The login push, to be started by the caller: code 8 parts 1, 2 and 3 (the
    /// `handler` byte) 0.5, 1.0 and 1.5 s after the start, then the return check one
    /// frame later. Part 1 is read at the start, parts 2 and 3 when they are sent. It
    /// ends early when the connection closes or a record it needs is missing.
    engine::Routine SendFullLoginDataForClient(std::string accountId, NetworkConnection connection);
    /// The end of the push: the account leaves the friend rooms it sits in (an owner
    /// ends his room), is marked as having left every running match in which it is
    /// out, and gets one reconnection sequence per running match in which it plays.
    void CheckUserMustReconnectToGameOrNot(const Model_UserAccount& account,
                                           const NetworkConnection& connection);
    /// Code 5 "0": the stored login was refused.
    void LoginFailedEvaluationAgain(const NetworkConnection& connection);

    // --- Back into a running match (data_sender_reconnect.cpp).

    /// The reconnection sequence, to be started by the caller: after 2 s code 17 with
    /// the room id and the seat connected again, after 5 s more the deal text (11),
    /// after 3 s more code 13. Every step first checks that the match still runs in
    /// the registry, that the seat still holds the account and that the account's
    /// connection is still open; otherwise the sequence ends.
    engine::Routine iFindMyUserNeedReconnectToGame(RoomPtr room, Model_UserAccount account,
                                                   std::size_t indexOfUserinRoomUserDatas);

    // --- Entering a match (data_sender_rooms.cpp). Sends to a user go to the live
    // connection of his account and are dropped when he is offline.

    /// Code 10 with `roomID`: a room id, or a refusal status ("-1", "-2", "-3").
    void sendRoomWaitId(const std::string& roomID, const NetworkConnection& connection);
    /// Code 28 with the seat list `data`; `oprator` becomes the `handler` byte
    /// (1 public room, 2 friend room).
    void SendRoomUsersListToInRoomUsersWhenRoomInFilling(const std::string& data,
                                                         const NetworkConnection& connection,
                                                         int oprator);
    /// Code 13 to the user: the server's Unix time plus 15 seconds, the end of the
    /// opening wait. Also the last step of a reconnection.
    void startGame(const RoomData& room, const std::string& userId);
    /// Code 11 to the user: the deal text of the room as it stands now. Also sent to a
    /// player who comes back into his running match.
    void startGameInitialize(const RoomData& room, const std::string& userId);
    /// The same with the room's deal text already built (`BuildDealText`): a deal
    /// reads the seats' records once for all of them.
    void startGameInitialize(const RoomData& room, const std::string& userId,
                             const std::string& dealText);

    // --- Coins (data_sender_coins.cpp). A user id without a money record gets nothing.

    /// Code 22: the account's coin balance, decimal. Answers request 22 and follows
    /// every shop purchase.
    void SendNewCoinForClient(const std::string& accountId, const NetworkConnection& connection);
    /// Code 8 with `handler` 2: the money part of the account texts
    /// (`AccountMoneyText`) as stored now. Sent after a gift of coins or VIP days.
    void SendMoneyDetailsForClient(const std::string& accountId,
                                   const NetworkConnection& connection);

    ServerLinks& links;
};

}  // namespace server
