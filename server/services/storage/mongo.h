// `Mongo`: the storage component of the server scene.
//
// Every part of the server reaches the database through this one object: it opens the
// store, binds one handle per collection, seeds an empty database, clears the
// online marks that a crash may have left, and offers the common finders, the
// read-modify-replace updates and the time functions. All calls are synchronous and
// run on the main thread; nothing is cached between calls.
//
// The store is the embedded SQLite file <dataDir>/<databaseName>.db unless a store is
// handed in (another backend, or a test's). Its members are declared one area per
// header (mongo_<area>.h, one class `Mongo<Area>` each) and defined in the area's
// mongo_<area>.cpp; the areas share the store, the collection handles, the links and
// the clock through their one virtual base `MongoStore` (mongo_store.h). An area that
// another area uses is a virtual base of both that area and `Mongo`; every other area
// is a plain base of `Mongo`, so a pointer to its members converts to one of `Mongo`.
// Callers include this header and write `mongo.Foo(...)` whatever area holds `Foo`.
//
// Failures of the store are not caught here: they throw `store::StoreError` (and a
// broken stored record `RecordFormatError`) and end the operation that caused them.
#pragma once

#include "server/services/layer.h"

#include <memory>

#include "engine/clock.h"
#include "engine/component.h"
#include "protocol/server_data.h"
#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_admin.h"
#include "server/services/storage/mongo_bots.h"
#include "server/services/storage/mongo_coins.h"
#include "server/services/storage/mongo_cup_reset.h"
#include "server/services/storage/mongo_daily_prize.h"
#include "server/services/storage/mongo_entry.h"
#include "server/services/storage/mongo_friends.h"
#include "server/services/storage/mongo_gift_code.h"
#include "server/services/storage/mongo_gifts.h"
#include "server/services/storage/mongo_hello.h"
#include "server/services/storage/mongo_ledger.h"
#include "server/services/storage/mongo_login.h"
#include "server/services/storage/mongo_maintenance.h"
#include "server/services/storage/mongo_match.h"
#include "server/services/storage/mongo_messages.h"
#include "server/services/storage/mongo_party.h"
#include "server/services/storage/mongo_prize_items.h"
#include "server/services/storage/mongo_profile.h"
#include "server/services/storage/mongo_referral.h"
#include "server/services/storage/mongo_reports.h"
#include "server/services/storage/mongo_scores.h"
#include "server/services/storage/mongo_server_info.h"
#include "server/services/storage/mongo_setup.h"
#include "server/services/storage/mongo_shop.h"
#include "server/services/storage/mongo_sms.h"
#include "server/services/storage/mongo_store.h"
#include "server/services/storage/mongo_sync.h"
#include "server/services/storage/mongo_vip.h"
#include "server/store/document_store.h"

class Mongo : public engine::Component,
              public MongoSetup,
              public virtual MongoAccounts,
              public MongoSms,
              public virtual MongoLogin,
              public MongoHello,
              public virtual MongoMessages,
              public virtual MongoServerInfo,
              public virtual MongoLedger,
              public MongoEntry,
              public MongoMatch,
              public MongoParty,
              public MongoFriends,
              public MongoCoins,
              public virtual MongoVip,
              public virtual MongoGifts,
              public MongoShop,
              public virtual MongoPrizeItems,
              public MongoReferral,
              public MongoGiftCode,
              public MongoDailyPrize,
              public MongoScores,
              public MongoCupReset,
              public MongoProfile,
              public MongoReports,
              public virtual MongoSync,
              public virtual MongoAdmin,
              public MongoMaintenance,
              public MongoBots {
  public:
    /// `store`: the backend to use; none = the SQLite file named by the settings,
    /// opened by `InitilizeDatabase`. `clock`: the Unix clock of `GetUnixTime`; none =
    /// the engine's (or the system's when the component is used outside a scene).
    /// The storage component of a server scene, linked to the other components.
    Mongo(server::ServerLinks& links, protocol::ServerData serverData,
          std::unique_ptr<store::DocumentStore> store = nullptr,
          const engine::UnixClock* clock = nullptr);
    /// The storage alone, with no server around it (tools, storage tests): the members
    /// that answer a player throw std::logic_error.
    explicit Mongo(protocol::ServerData serverData,
                   std::unique_ptr<store::DocumentStore> store = nullptr,
                   const engine::UnixClock* clock = nullptr);
    ~Mongo() override;

    /// Opens the storage as soon as the component joins its scene, before any
    /// component's first frame. A store that cannot be opened is logged; every
    /// operation then throws.
    void awake() override;

    /// The areas draw from the engine's randomness, the component's own.
    engine::Random& random() const override { return engine::Component::random(); }
};
