// The storage side of the administrators' console: the token, closing matchmaking,
// the coin-priced shop items, reported and forbidden names and the ledger pages.
#include <string>

#include "protocol/fields.h"
#include "server/host/request_fields.h"
#include "server/services/admin/admin_token.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace {

// Answers the administrators' console straight from the stored collections. Lists are returned as
// text with commas between fields and `|` between or after rows; an edit reads a record, changes a
// few fields and replaces it whole. Name moderation spans three collections: reports point to
// accounts, and a forced rename forbids the old name, changes the account and clears its reports
// together.
constexpr std::int64_t kLedgerPageRows = 8;
// Limits the reports fetched, before those without an account are dropped, so the list can hold
// fewer than 20 entries while more reports wait.
constexpr std::int64_t kReportedNamesListed = 20;

// One "0-Shop" item as the console lists it. The name is the operator's text; it is
// cut of separators so that it stays one field of its row.
std::string ShopItemRow(const Model_Shop& item) {
    // An absent text becomes an empty field, so the later fields keep their places: id 12, name
    // Red, type 5, price 300, no former price, no discount, shown and not new gives
    // "12,Red,5,300,,0,1,0".
    return item.itemId.value_or("") + "," + protocol::WithoutSeparators(item.name.value_or("")) +
           "," + std::to_string(item.type) + "," + item.price.value_or("") + "," +
           item.bigPrice.value_or("") + "," + std::to_string(item.offPercent) + "," +
           std::to_string(item.status) + "," + std::to_string(item.isNew);
}

}  // namespace

bool MongoAdmin::CheckApi(const std::string& token) {
    const std::optional<Model_ServerInformations> info = ReturnServerInformations();
    return admin::AdminTokenMatches(info ? info->apiToken.value_or("") : "", token);
}

void MongoAdmin::DisableServer(const std::string& token) {
    // The token itself picks the record, so one that matches no record changes nothing.
    const store::Filter query = store::Filter().eq("apiToken", token);
    std::optional<Model_ServerInformations> info = serverInformations.findOne(query);
    if (!info)
        return;
    info->canPlay = 0;
    serverInformations.replaceOne(query, *info);
}

bool MongoAdmin::EditeItemShop(const std::string& itemId, const std::string& itemType,
                               const std::string& price, const std::string& status,
                               const std::string& promote) {
    // All four texts are parsed before the store is read, so a bad status cannot leave a new price
    // behind.
    const std::optional<std::int32_t> type = server::ParseInt32(itemType);
    const std::optional<std::int32_t> shown = server::ParseInt32(status);
    const std::optional<std::int32_t> isNew = server::ParseInt32(promote);
    const std::optional<std::int32_t> coins = server::ParseInt32(price);
    // The price is stored as text but sold as a number: one that is not a whole
    // number of 0 or more would be refused by every reload, so it is never stored.
    if (!type || !shown || !isNew || !coins || *coins < 0)
        return false;
    const store::Filter query = store::Filter().eq("type", *type).eq("itemId", itemId);
    std::optional<Model_Shop> item = shopItem.findOne(query);
    if (!item)
        return false;
    // The parsed `coins` serves only as a check; the text is stored as it was typed.
    item->price = price;
    item->status = *shown;
    item->isNew = *isNew;
    return shopItem.replaceOne(query, *item);
}

std::string MongoAdmin::ShopItemRowsOfKind(int kind) {
    std::string text;
    for (const Model_Shop& item : shopItem.find(store::Filter().eq("type", kind))) {
        // The separator goes before each row but the first, so the text has no trailing `|`,
        // unlike the ledger and report lists below, which end every row with one.
        if (!text.empty())
            text += "|";
        text += ShopItemRow(item);
    }
    return text;
}

std::string MongoAdmin::FindShopItemBackCarts() {
    return ShopItemRowsOfKind(KindCode(ShopItemType::backCart));
}

std::string MongoAdmin::FindShopItemEns() {
    return ShopItemRowsOfKind(KindCode(ShopItemType::environment));
}

std::string MongoAdmin::FindShopItemStickers() {
    return ShopItemRowsOfKind(KindCode(ShopItemType::sticker));
}

void MongoAdmin::AddForbiddenName(const std::string& name) {
    if (forbiddenName.findOne(store::Filter().eq("name", name)))
        return;
    Model_ForbiddenName record;
    record.name = name;
    forbiddenName.insertOne(record);
}

void MongoAdmin::ChangeNameSystem(const std::string& userId, const std::string& newName) {
    // One transaction, so a store failure midway does not leave the old name forbidden while the
    // account still carries it.
    RunInTransaction([&] {
        const store::Filter query = hot_queries::ById(userId);
        if (std::optional<Model_UserAccount> account = userAccounts.findOne(query)) {
            // Must come before the assignment below, or the new name would be the one forbidden.
            AddForbiddenName(account->userName.value_or(""));
            account->userName = newName;
            userAccounts.replaceOne(query, *account);
        }
        // Outside the `if`, so reports about an account that is gone are cleared too; the list
        // skips those, yet they still count as waiting.
        RemoveFromAlertName(userId);
    });
}

std::optional<std::string> MongoAdmin::RequestAllBlancedListuserWithPhone(
    const std::string& phone, const std::string& offset) {
    const std::optional<std::int64_t> skip = server::ParseInteger(offset);
    if (!skip)
        return std::nullopt;
    const std::optional<Model_UserAccount> account = FindAccountWithPhone(phone);
    if (!account)
        return std::string();
    std::string text;
    for (const Model_UserBlanceCoin& line : userblance.find(
             hot_queries::LedgerPage(account->id.value_or(""), *skip, kLedgerPageRows))) {
        text += std::to_string(static_cast<int>(line.type)) + "," + line.time.value_or("") + "," +
                std::to_string(line.oldValue) + "," + std::to_string(line.newValue) + "|";
    }
    return text;
}

std::string MongoAdmin::getCountAlertNameWaiting() {
    return std::to_string(userNameAlert.count());
}

std::string MongoAdmin::getUserAlertNameList() {
    std::string text;
    for (const Model_UserNameAlert& report :
         userNameAlert.find(store::FindOptions({}, {}, 0, kReportedNamesListed))) {
        // Despite its name, this field holds the reported user's id, as the account lookup below
        // and the delete in `RemoveFromAlertName` rely on.
        const std::string userId = report.userName.value_or("");
        const std::optional<Model_UserAccount> account = FindAccountWithId(userId);
        if (!account)
            continue;
        text += userId + "," + protocol::WithoutSeparators(account->userName.value_or("")) + "|";
    }
    return text;
}

void MongoAdmin::RemoveFromAlertName(const std::string& userId) {
    userNameAlert.deleteMany(store::Filter().eq("userName", userId));
}
