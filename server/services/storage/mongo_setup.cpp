// Opening, binding, seeding and the start-up reset of the storage.
#include <filesystem>

#include <stdexcept>

#include "engine/log.h"
#include "protocol/room_types.h"
#include "server/services/storage/device_credential.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/store/sqlite_store.h"

namespace {

// The room types of a fresh database, in insertion order.
std::vector<Model_Types> SeedRoomTypes() {
    std::vector<Model_Types> out;
    for (const protocol::RoomTypeSeed& seed : protocol::SeedRoomTypes()) {
        Model_Types t;
        t.id = seed.id;
        t.name = seed.name;
        t.entryCoin = seed.entryCoin;
        t.isVip = seed.isVip;
        // The seed keeps cups and coins as arrays ordered by finishing place, so index 0 fills the
        // _1th fields and index 2 the _3th ones.
        t._1thCup = seed.cups[0];
        t._2thCup = seed.cups[1];
        t._3thCup = seed.cups[2];
        t._1thCoin = seed.coins[0];
        t._2thCoin = seed.coins[1];
        t._3thCoin = seed.coins[2];
        out.push_back(t);
    }
    return out;
}

}  // namespace

// The delegated constructor builds the base with null links, and the body then fills them in. Only
// the address is kept, so the links must outlive this object.
Mongo::Mongo(server::ServerLinks& links, protocol::ServerData data,
             std::unique_ptr<store::DocumentStore> store, const engine::UnixClock* clock)
    : Mongo(std::move(data), std::move(store), clock) {
    links_ = &links;
}

Mongo::Mongo(protocol::ServerData data, std::unique_ptr<store::DocumentStore> store,
             const engine::UnixClock* clock)
    : MongoStore(nullptr, std::move(data), std::move(store), clock) {}

// A null store is allowed here and makes InitilizeDatabase open the database file. The collection
// handles stay unbound until then, so building the object touches no data.
MongoStore::MongoStore(server::ServerLinks* links, protocol::ServerData data,
                       std::unique_ptr<store::DocumentStore> store, const engine::UnixClock* clock)
    : serverData(std::move(data)), links_(links), store_(std::move(store)), clock_(clock) {}

server::ServerLinks& MongoStore::links() const {
    if (links_ == nullptr)
        throw std::logic_error("the storage alone has no server to answer through");
    return *links_;
}

Mongo::~Mongo() = default;

void Mongo::awake() {
    // A clock given to the constructor is kept; the default one is taken only when none was given.
    if (clock_ == nullptr)
        clock_ = &unixClock();
    // A failed start is logged and not passed on to the caller. If opening the file is what
    // failed, isOpen() stays false and documentStore() throws StoreError on each later use.
    try {
        InitilizeDatabase();
    } catch (const std::exception& error) {
        engine::logLine(std::string("storage failed to start: ") + error.what());
    }
}

void MongoSetup::InitilizeDatabase() {
    if (isOpen())
        return;
    // A store handed to the constructor is used as it is. Otherwise the file is named after the
    // database: "game" gives "game.db" inside dataDir.
    if (!store_) {
        const std::filesystem::path file =
            std::filesystem::path(serverData.dataDir) / (serverData.databaseName + ".db");
        store_ = store::SqliteStore::open(file);
    }
    // Binding must come first: the later steps work through the collection handles, and
    // RunInTransaction throws until bound_ is set. The indexes follow, so that they exist before
    // the resets query the accounts and values.
    bindCollections();
    declareIndexes();
    SetServerInformationFirstTime();
    ResetStaleMarks();
    DigestRawDeviceIds();
}

void MongoSetup::bindCollections() {
    // The handles get a plain pointer while store_ keeps the ownership, so replacing store_ later
    // would mean binding all of them again.
    serverInformations.bind(store_.get());
    types.bind(store_.get());
    userAccounts.bind(store_.get());
    financials.bind(store_.get());
    statistics.bind(store_.get());
    values.bind(store_.get());
    smss.bind(store_.get());
    userblance.bind(store_.get());
    userNameAlert.bind(store_.get());
    forbiddenName.bind(store_.get());
    shopItem.bind(store_.get());
    scoreLog.bind(store_.get());
    gameLog.bind(store_.get());
    gameDebug.bind(store_.get());
    giftCode.bind(store_.get());
    giftCodeUsed.bind(store_.get());
    news.bind(store_.get());
    userelationship.bind(store_.get());
    partyRequest.bind(store_.get());
    dailyGiftType.bind(store_.get());
    dailyGift.bind(store_.get());
    // Set only after the last handle is bound, because isOpen() reads it as the sign that the
    // whole storage can be used.
    bound_ = true;
}

void MongoSetup::declareIndexes() {
    // This runs at each opening, not just for a new database, so an index added to HotIndexes()
    // also reaches databases that already exist.
    for (const hot_queries::IndexDeclaration& declaration : hot_queries::HotIndexes())
        store_->ensureIndex(declaration.collection, declaration.index);
}

void MongoSetup::SetServerInformationFirstTime() {
    // The server-information document alone decides: an operator's database that
    // has one is never seeded again, whatever "0-Types" holds.
    if (serverInformations.count() > 0)
        return;
    // The document and the room types must be committed together. If the document were stored
    // alone, the count above would stop the next start from adding the missing types.
    RunInTransaction([&] {
        Model_ServerInformations information;
        information.gameActiveVersion = serverData.gameVersion;
        information.updateLink = serverData.updateLink;
        serverInformations.insertOne(information);
        // Inserting a room type over one the operator already made would fail on its
        // id and lose the whole seeding; the operator's type is kept instead.
        for (const Model_Types& type : SeedRoomTypes()) {
            if (types.count(store::Filter().eq(store::kIdField, type.id)) == 0)
                types.insertOne(type);
        }
    });
}

void MongoSetup::ResetStaleMarks() {
    RunInTransaction([&] {
        // Two ranges around -1 stand for "not -1", so accounts already offline are neither read
        // nor rewritten: marks 12 and -5 are reset, -1 is left.
        for (const auto& filter :
             {hot_queries::AccountsMarkedAbove(-1), hot_queries::AccountsMarkedBelow(-1)}) {
            for (Model_UserAccount account : userAccounts.find(filter)) {
                if (!account.id)
                    continue;  // cannot be saved by id; an operator's stray document
                account.internalId = -1;
                userAccounts.saveById(account);
            }
        }
        for (Model_Values held : values.find(hot_queries::BotsByState(1, 1))) {
            if (!held.id)
                continue;
            held.inGame = 0;
            values.saveById(held);
        }
    });
}

void MongoSetup::DigestRawDeviceIds() {
    // Every stored value outside the digest prefix is an id from before the digest.
    const auto below = store::Filter().lt("deviceId", "sha256:");
    // Texts starting with "sha256:" sort from "sha256:" up to just before "sha256;", so the two
    // filters select what lies outside: "a1b2" falls below, "zz" above, and "sha256:9f" is in
    // neither. This keeps a digest from being digested again at the next start.
    const auto above = store::Filter().gte("deviceId", "sha256;");  // ';' follows ':'
    RunInTransaction([&] {
        for (const auto& filter : {below, above}) {
            for (Model_UserAccount account : userAccounts.find(filter)) {
                if (!account.id || account.deviceId.value_or("").empty())
                    continue;  // an empty id opens nothing; a stray document has no id to save by
                // The dereference relies on the check above, which has already skipped accounts
                // whose device id is absent or empty.
                account.deviceId = DeviceCredentialDigest(*account.deviceId);
                userAccounts.saveById(account);
            }
        }
    });
}

// Going through documentStore() means that work is not run at all before the storage is open;
// StoreError is thrown instead.
void MongoStore::RunInTransaction(const std::function<void()>& work) {
    documentStore().runInTransaction(work);
}

store::DocumentStore& MongoStore::documentStore() {
    if (!isOpen())
        throw store::StoreError("the storage is not open");
    return *store_;
}
