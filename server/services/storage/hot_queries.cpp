#include "server/services/storage/hot_queries.h"

#include <stdexcept>

namespace hot_queries {

using store::Collection;
using store::Filter;
using store::FindOptions;
using store::SortOrder;

Filter ById(const std::string& id) {
    return Filter().eq(store::kIdField, id);
}

Filter AccountByPhone(const std::string& phone) {
    return Filter().eq("phoneNumber", phone);
}

Filter AccountByPhoneAndDevice(const std::string& phone, const std::string& deviceId) {
    return Filter().eq("phoneNumber", phone).eq("deviceId", deviceId);
}

Filter AccountByName(const std::string& userName) {
    return Filter().eq("userName", userName);
}

Filter AccountByInternalId(int internalId) {
    return Filter().eq("internalId", internalId);
}

FindOptions AccountsMarkedAbove(int internalId) {
    return FindOptions(Filter().gt("internalId", internalId), {{"internalId"}});
}

FindOptions AccountsMarkedBelow(int internalId) {
    return FindOptions(Filter().lt("internalId", internalId), {{"internalId"}});
}

Filter BotsByState(int isCpu, int inGame) {
    return Filter().eq("isCpu", isCpu).eq("inGame", inGame);
}

Filter SmsByPhone(const std::string& phone) {
    return Filter().eq("phoneNumber", phone);
}

FindOptions LedgerPage(const std::string& userId, std::int64_t skip, std::int64_t limit) {
    return FindOptions{
        Filter().eq("userID", userId), {{"time", SortOrder::Descending}}, skip, limit};
}

Collection ScoreCollection(ScoreTable table) {
    switch (table) {
        case ScoreTable::AllCups:
        case ScoreTable::Experience:
            return Collection::UserAccount;
        case ScoreTable::Month:
        case ScoreTable::Week:
            return Collection::Values;
    }
    throw std::invalid_argument("unknown score table");
}

store::Field ScoreKey(ScoreTable table) {
    switch (table) {
        case ScoreTable::AllCups:
            return "cup";
        case ScoreTable::Month:
            return "cupMonth";
        case ScoreTable::Week:
            return "cupWeek";
        case ScoreTable::Experience:
            return "xp";
    }
    throw std::invalid_argument("unknown score table");
}

FindOptions ScorePage(ScoreTable table, std::int64_t skip, std::int64_t limit) {
    return FindOptions{
        Filter(),
        {{ScoreKey(table), SortOrder::Descending}, {store::kIdField, SortOrder::Descending}},
        skip,
        limit};
}

Filter ScoreAtOrAbove(ScoreTable table, int score) {
    return Filter().gte(ScoreKey(table), score);
}

FindOptions ScoreSnapshot(ScoreTable table, std::int64_t limit) {
    return FindOptions{Filter(), {{ScoreKey(table), SortOrder::Descending}}, 0, limit};
}

Filter GiftCodeByName(const std::string& name) {
    return Filter().eq("name", name);
}

Filter GiftCodeUse(const std::string& userId, const std::string& giftId) {
    return Filter().eq("userID", userId).eq("GiftCodeID", giftId);
}

Filter DailyGiftByUser(const std::string& userId) {
    return Filter().eq("userID", userId);
}

Filter DailyGiftTableByType(int type) {
    return Filter().eq("type", type);
}

Filter ForbiddenNameByName(const std::string& name) {
    return Filter().eq("name", name);
}

Filter NameAlertByUser(const std::string& userId) {
    return Filter().eq("userName", userId);
}

Filter ActiveNews() {
    return Filter().eq("status", 1);
}

const std::vector<IndexDeclaration>& HotIndexes() {
    // Directions follow the sorts: SQLite then walks the index forward, and the store
    // order of ties (ascending) falls out of the index for free.
    static const std::vector<IndexDeclaration> indexes = {
        {Collection::UserAccount, {{{"phoneNumber"}}}},
        {Collection::UserAccount, {{{"phoneNumber"}, {"deviceId"}}}},
        {Collection::UserAccount, {{{"userName"}}}},
        {Collection::UserAccount, {{{"internalId"}}}},
        {Collection::Values, {{{"isCpu"}, {"inGame"}}}},
        {Collection::Sms, {{{"phoneNumber"}}}},
        {Collection::UserBlance, {{{"userID"}, {"time", SortOrder::Descending}}}},
        {Collection::UserAccount,
         {{{"cup", SortOrder::Descending}, {store::kIdField, SortOrder::Descending}}}},
        {Collection::UserAccount,
         {{{"xp", SortOrder::Descending}, {store::kIdField, SortOrder::Descending}}}},
        {Collection::Values,
         {{{"cupMonth", SortOrder::Descending}, {store::kIdField, SortOrder::Descending}}}},
        {Collection::Values,
         {{{"cupWeek", SortOrder::Descending}, {store::kIdField, SortOrder::Descending}}}},
        {Collection::GiftCode, {{{"name"}}}},
        {Collection::UsedGiftCode, {{{"userID"}, {"GiftCodeID"}}}},
        {Collection::DailyGift, {{{"userID"}}}},
        {Collection::DailyGiftType, {{{"type"}}}},
        {Collection::ForbiddenName, {{{"name"}}}},
        {Collection::UserNameAlert, {{{"userName"}}}},
        {Collection::News, {{{"status"}}}},
    };
    return indexes;
}

}  // namespace hot_queries
