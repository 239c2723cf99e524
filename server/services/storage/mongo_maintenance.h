// `MongoMaintenance`: maintenance routines that the live server never runs (mongo_maintenance.cpp).
#pragma once

#include "server/services/layer.h"

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_store.h"

class MongoMaintenance : public virtual MongoStore, public virtual MongoAccounts {
  public:
    // --- Maintenance routines that the live server never runs (mongo_maintenance.cpp).

    /// Converts the Persian digits of every unconverted stored phone and marks the
    /// account converted (`kda` 1).
    void updateNumber();
    /// Counts the human accounts whose phone another account also holds; writes nothing.
    int findDuplicateUserAcc();
    /// Marks every converted account unconverted again (`kda` 0).
    void updateKda();
};
