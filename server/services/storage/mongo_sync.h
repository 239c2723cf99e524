// `MongoSync`: the shop caches and the live switches, rebuilt from the store (mongo_sync.cpp).
#pragma once

#include "server/services/layer.h"

#include "server/services/storage/mongo_server_info.h"
#include "server/services/storage/mongo_store.h"
#include "server/services/storage/shop_cache.h"

class MongoSync : public virtual MongoStore, public virtual MongoServerInfo {
  public:
    // --- Shop caches and live switches (mongo_sync.cpp).

    /// Rebuilds `shopCache` from "0-Shop" and the server-information document and
    /// copies the switches `canPlay`, `chanceBot` and `canRate` into the server.
    /// Items with a negative price or a price or id that is not a whole number are
    /// left out (one log line each), so they are never sold. When the store fails,
    /// the previous caches and switches stay and the failure is logged.
    void syncData();
    /// The caches of the lobby's shop and slides, rebuilt only by `syncData`.
    ShopCache shopCache;
};
