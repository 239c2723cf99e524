// The profile: the user box, the items in use and owned, and renaming.
#include <algorithm>
#include <string>

#include "protocol/fields.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/owned_items.h"
#include "server/services/storage/player_name.h"
#include "server/services/storage/shop_item_type.h"

namespace {

// The item every player may use without owning it: card backs, card faces and
// environments have their default, id 0; avatars have none.
bool IsDefaultItem(ShopItemType kind, int itemId) {
    // Reads and changes what a player shows: name, avatar, card looks and environment. The data is
    // spread over three records under one user id: the account holds name, cups, experience and
    // the avatar in use, the profile values hold the owned lists and the other items in use, and
    // the money record holds the coins. A change of item passes `MayUse` before its write, while
    // `ChangeName` pairs the new name with its charge in a transaction. A missing record yields an
    // empty optional, false or `NotDone`, and no write.
    return kind != ShopItemType::avatar && itemId == 0;
}

bool MayUse(const Model_Values& owned, ShopItemType kind, int itemId) {
    // The default comes first because it need not be in the owned list: environment 0 passes with
    // an empty list, while avatar 0 must be listed.
    if (IsDefaultItem(kind, itemId))
        return true;
    const std::vector<int>* list = OwnedListOf(owned, KindCode(kind));
    return list != nullptr && Holds(*list, itemId);
}

// The owned ids of a kind as the wire writes a list: joined by ",".
std::optional<std::string> OwnedListText(MongoProfile& db, const std::string& userID, ShopItemType kind) {
    const std::optional<Model_Values> owned = db.FindValueWithId(userID);
    if (!owned)
        return std::nullopt;
    // The pointer is used without a null test, so a kind passed here must have an owned list. Ids
    // 3, 5 and 9 become "3,5,9".
    return protocol::JoinNumbers(*OwnedListOf(*owned, KindCode(kind)), ',');
}

}  // namespace

std::optional<std::string> MongoProfile::updateMiniUserBox(const std::string& userID) {
    const std::optional<Model_Financials> money = FindFinancialsWithId(userID);
    const std::optional<Model_UserAccount> account = FindAccountWithId(userID);
    if (!money || !account)
        return std::nullopt;
    // 1500 coins, 20 cups and 340 experience give "1500,20,340"; the numbers carry no labels, so
    // their order is what tells them apart.
    return std::to_string(money->coin) + "," + std::to_string(account->cup) + "," +
           std::to_string(account->xp);
}

std::optional<std::string> MongoProfile::GetActiveCart(const std::string& userID, int type) {
    const std::optional<Model_Values> owned = FindValueWithId(userID);
    if (!owned)
        return std::nullopt;
    if (type == 1)
        return std::to_string(owned->activeModelCart);
    if (type == 2)
        return std::to_string(owned->activeBackCart);
    // An unknown type gives an empty text, distinct from the empty optional of a missing record.
    return std::string();
}

std::optional<std::string> MongoProfile::GetBoughtAvatar(const std::string& userID) {
    return OwnedListText(*this, userID, ShopItemType::avatar);
}

std::optional<std::string> MongoProfile::GetBoughtBackCart(const std::string& userID) {
    return OwnedListText(*this, userID, ShopItemType::backCart);
}

std::optional<std::string> MongoProfile::GetBoughtModelCart(const std::string& userID) {
    return OwnedListText(*this, userID, ShopItemType::modelCart);
}

std::optional<std::string> MongoProfile::GetBoughtEnvironment(const std::string& userID) {
    return OwnedListText(*this, userID, ShopItemType::environment);
}

MongoProfile::RenameOutcome MongoProfile::ChangeName(const std::string& userID,
                                                     const std::string& newName) {
    if (!player_name::IsAcceptable(newName) ||
        forbiddenName.count(hot_queries::ForbiddenNameByName(newName)) > 0) {
        return RenameOutcome::Refused;
    }
    // A negative price in the settings would pay for a rename; it is charged as 0.
    const int price = std::max(serverData.priceChaneName, 0);
    // Stays as it is on the returns below that set nothing: no account, no money record, or a
    // charge that did not go through.
    RenameOutcome outcome = RenameOutcome::NotDone;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::ById(userID);
        std::optional<Model_UserAccount> account = userAccounts.findOne(query);
        if (!account)
            return;
        // Comes before the balance and the charge, so keeping the current name costs nothing, even
        // with too few coins.
        if (account->userName == newName) {
            outcome = RenameOutcome::SameName;
            return;
        }
        const std::optional<Model_Financials> money = FindFinancialsWithId(userID);
        if (!money)
            return;
        // A balance equal to the price is enough: at a price of 500, 499 coins are refused and 500
        // go on to the charge.
        if (money->coin < price) {
            outcome = RenameOutcome::NotEnoughCoins;
            return;
        }
        // Charged first: when this returns false, the new name is not written.
        if (!UpdateCoinWithLedger(userID, -price, TypeOfCoinBlance::decreaseUseCoinForChangeName))
            return;
        account->userName = newName;
        userAccounts.replaceOne(query, *account);
        outcome = RenameOutcome::Renamed;
    });
    return outcome;
}

std::string MongoProfile::RenameReply(RenameOutcome outcome) {
    switch (outcome) {
        case RenameOutcome::Refused:
            return "-1";
        case RenameOutcome::NotEnoughCoins:
            return "-2";
        case RenameOutcome::SameName:
            return "2";
        case RenameOutcome::Renamed:
            return "1";
        case RenameOutcome::NotDone:
            return "";
    }
    return "";
}

// Ownership stands in the profile values but the avatar in use in the account, so this needs both
// records and cannot go through `PutInUse`, which checks and writes a single one.
bool MongoProfile::ChangeAvatar(const std::string& userID, int avatarId) {
    const std::optional<Model_Values> owned = FindValueWithId(userID);
    if (!owned || !MayUse(*owned, ShopItemType::avatar, avatarId))
        return false;
    const store::Filter query = hot_queries::ById(userID);
    std::optional<Model_UserAccount> account = userAccounts.findOne(query);
    if (!account)
        return false;
    account->activeBanner = avatarId;
    return userAccounts.replaceOne(query, *account);
}

namespace {

// Sets one "in use" field of the profile-values record to an item the player may use.
bool PutInUse(MongoProfile& db, const std::string& userID, ShopItemType kind, int itemId,
              int Model_Values::*field) {
    const store::Filter query = hot_queries::ById(userID);
    // One record serves both the ownership test and the write; `field` selects the member that
    // changes and must belong to the same kind of item as `kind`.
    std::optional<Model_Values> owned = db.values.findOne(query);
    if (!owned || !MayUse(*owned, kind, itemId))
        return false;
    (*owned).*field = itemId;
    return db.values.replaceOne(query, *owned);
}

}  // namespace

bool MongoProfile::ChangeBackCart(const std::string& userID, int backCartId) {
    return PutInUse(*this, userID, ShopItemType::backCart, backCartId,
                    &Model_Values::activeBackCart);
}

bool MongoProfile::ChangeModelCart(const std::string& userID, int modelCartId) {
    return PutInUse(*this, userID, ShopItemType::modelCart, modelCartId,
                    &Model_Values::activeModelCart);
}

bool MongoProfile::ChangeEnvironment(const std::string& userID, int environmentId) {
    return PutInUse(*this, userID, ShopItemType::environment, environmentId,
                    &Model_Values::activeEnvironment);
}
