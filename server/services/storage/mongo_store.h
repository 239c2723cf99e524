// `MongoStore`: what every area of the storage component shares: the store, one handle
// per collection, the links to the other server components, the server's settings, the
// transaction and the clock of stored times. Each area (mongo_<area>.h) derives from it
// virtually, so the storage holds one of each; `Mongo` (mongo.h) joins the areas.
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/random.h"
#include "protocol/server_data.h"
#include "server/models/records.h"
#include "server/store/document_store.h"
#include "server/store/typed_collection.h"

namespace server {
struct ServerLinks;
}  // namespace server

class MongoStore {
  public:
    MongoStore(const MongoStore&) = delete;
    MongoStore& operator=(const MongoStore&) = delete;

    bool isOpen() const { return store_ != nullptr && bound_; }
    /// Runs `work` so that its writes happen all or not at all (see DocumentStore).
    void RunInTransaction(const std::function<void()>& work);
    /// The store itself, for operations that the handles do not cover.
    store::DocumentStore& documentStore();

    // --- Time (mongo_time.cpp).

    /// Whole Unix seconds (UTC) now.
    std::int64_t GetUnixTime() const;
    /// The same as decimal text.
    std::string DateTimeToUnixTimestamp() const;
    /// The engine's randomness (new ids, drawn avatars and prize tables).
    virtual engine::Random& random() const = 0;

    // --- State.

    /// The other server components (throws std::logic_error for the storage alone).
    server::ServerLinks& links() const;
    bool linked() const { return links_ != nullptr; }
    protocol::ServerData serverData;

    // One handle per collection, in binding order.
    store::TypedCollection<Model_ServerInformations> serverInformations{
        store::Collection::ServerInformations};
    store::TypedCollection<Model_Types> types{store::Collection::Types};
    store::TypedCollection<Model_UserAccount> userAccounts{store::Collection::UserAccount};
    store::TypedCollection<Model_Financials> financials{store::Collection::Financials};
    store::TypedCollection<Model_Statistics> statistics{store::Collection::Statistics};
    store::TypedCollection<Model_Values> values{store::Collection::Values};
    store::TypedCollection<Model_SmsCode> smss{store::Collection::Sms};
    store::TypedCollection<Model_UserBlanceCoin> userblance{store::Collection::UserBlance};
    store::TypedCollection<Model_UserNameAlert> userNameAlert{store::Collection::UserNameAlert};
    store::TypedCollection<Model_ForbiddenName> forbiddenName{store::Collection::ForbiddenName};
    store::TypedCollection<Model_Shop> shopItem{store::Collection::Shop};
    store::TypedCollection<Model_ScorLog> scoreLog{store::Collection::ScoreLog};
    store::TypedCollection<Model_Games> gameLog{store::Collection::Games};
    store::TypedCollection<Model_Debug> gameDebug{store::Collection::GameDebug};
    store::TypedCollection<Model_GiftCode> giftCode{store::Collection::GiftCode};
    store::TypedCollection<Model_GiftCodeUsed> giftCodeUsed{store::Collection::UsedGiftCode};
    store::TypedCollection<Model_News> news{store::Collection::News};
    store::TypedCollection<Model_Userelationship> userelationship{
        store::Collection::Userelationship};
    store::TypedCollection<Model_PartyRequest> partyRequest{store::Collection::PartyRequest};
    store::TypedCollection<Model_DailyGiftType> dailyGiftType{store::Collection::DailyGiftType};
    store::TypedCollection<Model_DailyGift> dailyGift{store::Collection::DailyGift};

  protected:
    /// A virtual base is made by the most derived class alone: `Mongo` makes this one
    /// with the second constructor; the first only lets the areas leave it unnamed.
    MongoStore() = default;
    MongoStore(server::ServerLinks* links, protocol::ServerData data,
               std::unique_ptr<store::DocumentStore> store, const engine::UnixClock* clock);
    ~MongoStore() = default;

    server::ServerLinks* links_ = nullptr;
    std::unique_ptr<store::DocumentStore> store_;
    const engine::UnixClock* clock_ = nullptr;
    bool bound_ = false;
};
