// `MongoCoins`: the money requests of the lobby: the lucky wheel (mongo_coins.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_store.h"

class MongoCoins : public virtual MongoStore {
  public:
    // --- Money requests of the lobby (mongo_coins.cpp).

    /// Code 49: the next free lucky-wheel spin is six hours (21600 s) from now,
    /// whatever was stored before. Returns whether the wheel was free when asked (no
    /// date, "0", or a date that has passed). No money record: nothing changes (false).
    bool UpdateWheelDate(const std::string& userId);
};
