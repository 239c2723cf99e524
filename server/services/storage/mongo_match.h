// `MongoMatch`: the match record and the rewards of its end. Declared here, defined with the
// rooms they read (server/core/mongo_match.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_server_info.h"
#include "server/services/storage/mongo_store.h"

namespace server {
struct InRoomUserData;
struct RoomData;
}  // namespace server

class MongoMatch : public virtual MongoStore,
                   public virtual MongoAccounts,
                   public virtual MongoLedger,
                   public virtual MongoServerInfo {
  public:
    // --- Match records and rewards (server/core/mongo_match.cpp: they read the room).
    // A missing record is skipped.

    /// Inserts the match record of a room just dealt: status 0, no winner yet, the
    /// seats' ids in seat order.
    void startSaveGameInDatabse(const server::RoomData& room);
    /// The dealt room was cancelled before its start: status -1.
    void gamePartyDistroyDatabse(const server::RoomData& room);
    /// The match ended: `winner` = userID, status 2.
    void gamePartyEndedWinnerDatabse(const server::RoomData& room, const std::string& userID);
    /// The player in second place (status unchanged).
    void gamePartyEndedWinner2thDatabse(const server::RoomData& room, const std::string& userID);
    /// The winner's cups (total, weekly, monthly), coins with their ledger line and win;
    /// returns cups ";" coins (";" coins without an account, cups alone without a money
    /// record).
    std::string UpdateScoreUser(const std::string& userID, int entryType);
    /// A loser's cups, coins and loss: second place adds `_2thCup` (no floor), every
    /// other loser adds `_3thCup` floored at zero per counter. Every coin prize has its
    /// ledger line (kind 2 for second place, kind 0 for the others).
    void UpdateScoreUserLoser(const std::string& userID, int entryType, bool is2Th);
    /// The account's experience grows by `xp`.
    void UpdateUserXp(const std::string& userID, int xp);
    /// Every seat's match experience to its account, for a public room only.
    void AddXpUsersHetInGame(const server::RoomData& room);
    /// A seat goes out: its second place (if it is one) and its loser's rewards, in one
    /// transaction.
    void BookSeatOut(const server::RoomData& room, const server::InRoomUserData& seat,
                     bool secondPlace);
    /// The end of the match: the record's winner, the winner's rewards and every seat's
    /// experience, in one transaction. Returns the winner's reward text.
    std::string BookMatchWinner(const server::RoomData& room, const server::InRoomUserData& winner);
    /// A prize of coins with its ledger line; a prize of zero or less changes nothing.
    bool CreditMatchCoins(const std::string& userId, int amount, TypeOfCoinBlance reason);
};
