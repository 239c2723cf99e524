// `MongoLedger`: the coin ledger and the balance changes that go with it (mongo_ledger.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_store.h"

class MongoLedger : public virtual MongoStore, public virtual MongoAccounts {
  public:
    // --- Coin ledger (mongo_ledger.cpp).

    /// Writes one ledger line and changes no balance. `kind` 1 is a coins line
    /// (`oldValue` = the balance, `newValue` = balance + amount), any other kind a
    /// days line (0, amount). No money record: no line.
    void addCoinBlance(const std::string& userId, int kind, int amount, TypeOfCoinBlance reason);
    /// `coin` += amount, no floor and no ledger line. No money record: nothing.
    void UpdateCoinOfUser(const std::string& userId, int amount);
    /// The ledger line of a coin change and the change itself, in one transaction and
    /// in this order, so that a crash keeps both or neither. The new balance is
    /// computed in 64 bits; returns false (nothing written) when the user has no money
    /// record or when the balance would leave the 32-bit range of the field.
    bool UpdateCoinWithLedger(const std::string& userId, int amount, TypeOfCoinBlance reason);

  protected:
    /// The same change for a caller that has read `money` (the user's record) inside
    /// the transaction it runs in: no second read and no nested transaction.
    bool ChangeCoinWithLedger(const std::string& userId, Model_Financials money, int amount,
                              TypeOfCoinBlance reason);

  private:
    /// The coins line of a change of `amount` from `balance`; throws when the sum
    /// leaves the field's range.
    Model_UserBlanceCoin CoinLine(const std::string& userId, int balance, int amount,
                                  TypeOfCoinBlance reason) const;
};
