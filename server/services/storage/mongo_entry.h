// `MongoEntry`: the entry and leave fees of a match and their refund. Declared here, defined
// with the rooms they read (server/core/mongo_entry.cpp).
#pragma once

#include "server/services/layer.h"

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_server_info.h"
#include "server/services/storage/mongo_store.h"

namespace server {
struct InRoomUserData;
}  // namespace server

class MongoEntry : public virtual MongoStore,
                   public virtual MongoAccounts,
                   public virtual MongoLedger,
                   public virtual MongoServerInfo {
  public:
    // --- The entry fee of a match (mongo_entry.cpp).

    /// The seat pays the entry fee of its room type (`enterType`); an unknown type
    /// charges nothing. Called for every seat when a match starts, bots included, and
    /// for each seat that never became ready when a dealt room is cancelled. Returns
    /// the coins taken.
    int PayEntry(const server::InRoomUserData& seat);
    /// Takes `thisType.entryCoin` from the seat's balance with its ledger line
    /// (`decreaseInComeGameParty`), in one transaction. The fee never takes a balance
    /// below zero: a balance under the fee pays what it holds, an empty one nothing.
    int UpdateUserEntry(const server::InRoomUserData& irud, const Model_Types& thisType);
    /// The match of the seat is stopped before a server reset: the seat gets back what
    /// it paid to enter (`entryPaid`), with its ledger line
    /// (`increseCoinBySupportCenterAfterServerNeedReset`), in one transaction.
    /// Returns whether coins were given back; a seat that paid nothing gets nothing.
    bool sendUserGameCrashedAndMoneyBacked(const server::InRoomUserData& seat);
    /// The seat leaves a room that is still filling and pays half its room type's
    /// entry fee, rounded toward zero (`decreaseCanselGameParty`), under the same rule:
    /// never more than the balance. An unknown type charges nothing.
    void PayLeaveFee(const server::InRoomUserData& seat);

  private:
    /// Takes `fee` (at most the balance, never below zero) with its ledger line, in
    /// one transaction. Nothing for a fee of zero or less. Returns the coins taken.
    int ChargeAtMostBalance(const std::string& userId, int fee, TypeOfCoinBlance reason);
};
