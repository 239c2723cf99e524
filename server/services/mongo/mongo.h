// `Mongo`: the storage component of the server scene.
//
// Every server Part reaches the database through this one object: it opens the
// store, binds one handle per collection, seeds an empty database, clears the
// online marks that a crash may have left, and offers the common finders, the
// read-modify-replace updates and the time functions. All calls are synchronous and
// run on the main thread; nothing is cached between calls.
//
// The store is the embedded SQLite file <dataDir>/<databaseName>.db unless a store is
// handed in (another backend, or a test's). The definitions are spread over one file
// per area: mongo_setup.cpp, mongo_accounts.cpp, mongo_server_info.cpp,
// mongo_ledger.cpp, mongo_maintenance.cpp, mongo_time.cpp.
//
// Failures of the store are not caught here: they throw `store::StoreError` (and a
// broken stored record `RecordFormatError`) and end the operation that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "protocol/server_data.h"
#include "server/services/models/records.h"
#include "server/services/store/document_store.h"
#include "server/services/store/typed_collection.h"

namespace server {
class ServerCode;
}

class Mongo : public engine::Component {
  public:
    /// `store`: the backend to use; none = the SQLite file named by the settings,
    /// opened by `InitilizeDatabase`. `clock`: the Unix clock of `GetUnixTime`; none =
    /// the engine's (or the system's when the component is used outside a scene).
    explicit Mongo(protocol::ServerData serverData,
                   std::unique_ptr<store::DocumentStore> store = nullptr,
                   const engine::UnixClock* clock = nullptr);
    ~Mongo() override;

    /// Opens the storage as soon as the component joins its scene, before any
    /// component's first frame. A store that cannot be opened is logged; every
    /// operation then throws.
    void awake() override;

    // --- Start-up (mongo_setup.cpp).

    /// Opens the store, binds the 21 collections in their order, declares the
    /// indexes of the hot paths, seeds an empty database, then clears the stale online
    /// marks. Does nothing once open. Throws StoreError when the store cannot be opened.
    void InitilizeDatabase();
    bool isOpen() const { return store_ != nullptr && bound_; }
    /// When "0-ServerInformations" holds no document: one server-information document
    /// (client version and update link from the settings) and the four room types,
    /// all in one transaction. A room type whose id is already taken is left as it is.
    void SetServerInformationFirstTime();
    /// What a clean shutdown would have done, for a server that did not get one: every
    /// account marked online is set offline (-1) and every held computer-controlled
    /// account is freed (`inGame` 0). Only those records are rewritten.
    void ResetStaleMarks();
    /// Runs `work` so that its writes happen all or not at all (see DocumentStore).
    void RunInTransaction(const std::function<void()>& work);
    /// The store itself, for operations that the handles do not cover.
    store::DocumentStore& documentStore();

    // --- Finders (mongo_accounts.cpp). "First" means first in store order.

    std::optional<Model_UserAccount> FindAccountWithId(const std::string& userId);
    std::optional<Model_Financials> FindFinancialsWithId(const std::string& userId);
    std::optional<Model_Statistics> FindStatisticsWithId(const std::string& userId);
    std::optional<Model_Values> FindValueWithId(const std::string& userId);
    /// The first account whose `userName` equals `userName` exactly.
    std::optional<Model_UserAccount> FindAccountWithName(const std::string& userName);
    /// The first account with this phone; Persian digits are converted first.
    std::optional<Model_UserAccount> FindAccountWithPhone(const std::string& phone);
    /// The same query as `FindAccountWithPhone`.
    std::optional<Model_UserAccount> GetLoginDataWithPhoneNumber(const std::string& phone);
    /// The first account whose `internalId` equals the connection's internal id.
    std::optional<Model_UserAccount> findUserWith_internalId(int internalId);
    /// The `internalId` of the account with this id; 0 when there is none.
    int FindNCWithUserID(const std::string& userId);

    // --- Online marks (mongo_accounts.cpp).

    /// Finds the first account whose `internalId` equals `account.internalId` (by
    /// connection, not by user id), sets it to -1 and replaces it.
    void DisconnectUser(const Model_UserAccount& account);
    /// At shutdown: logs "DisconnectNCUsers", saves every account with `internalId`
    /// -1, then every profile-values record with `inGame` 0, one record at a time.
    void DisconnectNCUsers();

    // --- Room types and switches (mongo_server_info.cpp).

    std::optional<Model_Types> FindTypesWithId(int typeId);
    /// The first document of "0-ServerInformations", no filter.
    std::optional<Model_ServerInformations> ReturnServerInformations();
    /// Every room type as "id,name,entryCoin,isVip,_1thCoin,_1thCup,_2thCoin,_2thCup,
    /// _3thCoin,_3thCup", rows joined by "|"; "" without room types.
    std::string GetAllTypes();

    // --- Coin ledger (mongo_ledger.cpp).

    /// Writes one ledger line and changes no balance. `kind` 1 is a coins line
    /// (`oldValue` = the balance, `newValue` = balance + amount), any other kind a
    /// days line (0, amount). No money record: no line.
    void addCoinBlance(const std::string& userId, int kind, int amount, TypeOfCoinBlance reason);
    /// `coin` += amount, no floor and no ledger line. No money record: nothing.
    void UpdateCoinOfUser(const std::string& userId, int amount);
    /// The ledger line of a coin change and the change itself, in one transaction and
    /// in this order, so that a crash keeps both or neither. Returns false (nothing
    /// written) when the user has no money record. A balance that would leave the
    /// 32-bit range throws std::overflow_error and writes nothing.
    bool UpdateCoinWithLedger(const std::string& userId, int amount, TypeOfCoinBlance reason);

    // --- Maintenance routines that the live server never runs (mongo_maintenance.cpp).

    /// Converts the Persian digits of every unconverted stored phone and marks the
    /// account converted (`kda` 1).
    void updateNumber();
    /// Counts the human accounts whose phone another account also holds; writes nothing.
    int findDuplicateUserAcc();
    /// Marks every converted account unconverted again (`kda` 0).
    void updateKda();

    // --- Time (mongo_time.cpp).

    /// Whole Unix seconds (UTC) now.
    std::int64_t GetUnixTime() const;
    /// The same as decimal text.
    std::string DateTimeToUnixTimestamp() const;

    // --- State.

    /// Link to the server host, set when the server scene is assembled.
    server::ServerCode* serverCode = nullptr;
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

  private:
    void bindCollections();
    void declareIndexes();

    std::unique_ptr<store::DocumentStore> store_;
    const engine::UnixClock* clock_;
    bool bound_ = false;
};
