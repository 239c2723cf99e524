/*
 * Describes the storage queries as filters, sorts and pages, and declares the indexes that serve
 * them. The builders do not touch the store; they return values for a caller to run. Field names
 * and sort directions appear both in a builder and in the index list at the end, so a change to
 * one needs the matching change to the other, or the query loses its index. For scores, the caller
 * takes the collection and the key from the same table value, because the keys are spread over two
 * collections.
 */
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

// The device id is compared exactly as passed, so a caller looking for a stored digest must pass
// the digest.
Filter AccountByPhoneAndDevice(const std::string& phone, const std::string& deviceId) {
    return Filter().eq("phoneNumber", phone).eq("deviceId", deviceId);
}

Filter AccountByName(const std::string& userName) {
    return Filter().eq("userName", userName);
}

Filter AccountByInternalId(int internalId) {
    return Filter().eq("internalId", internalId);
}

// The bound itself is left out: for 100, account 101 can match but 100 cannot.
FindOptions AccountsMarkedAbove(int internalId) {
    return FindOptions(Filter().gt("internalId", internalId), {{"internalId"}});
}

// Also leaves out the bound, and sorts in the same direction as AccountsMarkedAbove, not in
// reverse.
FindOptions AccountsMarkedBelow(int internalId) {
    return FindOptions(Filter().lt("internalId", internalId), {{"internalId"}});
}

Filter BotsByState(int isCpu, int inGame) {
    return Filter().eq("isCpu", isCpu).eq("inGame", inGame);
}

Filter SmsByPhone(const std::string& phone) {
    return Filter().eq("phoneNumber", phone);
}

// Pages count from the newest entry: skip 40 with limit 20 gives entries 41 to 60. An entry
// written between two reads shifts the later pages by one.
FindOptions LedgerPage(const std::string& userId, std::int64_t skip, std::int64_t limit) {
    return FindOptions{
        Filter().eq("userID", userId), {{"time", SortOrder::Descending}}, skip, limit};
}

// Total cups and experience are kept with the account, the monthly and weekly cups with the
// values. A query built from ScoreKey must run on the collection returned here for the same table.
Collection ScoreCollection(ScoreTable table) {
    switch (table) {
        case ScoreTable::AllCups:
        case ScoreTable::Experience:
            return Collection::UserAccount;
        case ScoreTable::Month:
        case ScoreTable::Week:
            return Collection::Values;
    }
    // Reached only by a value outside the four enumerators, such as a bad cast from a number.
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

// The record id breaks ties, so equal scores have one fixed order. Without it, two players with
// the same score could swap between reads, and one would show on two pages while the other showed
// on none.
FindOptions ScorePage(ScoreTable table, std::int64_t skip, std::int64_t limit) {
    return FindOptions{
        Filter(),
        {{ScoreKey(table), SortOrder::Descending}, {store::kIdField, SortOrder::Descending}},
        skip,
        limit};
}

// The bound is included: among the scores 50, 40, 40 and 10, asking for 40 matches three records,
// ties counted.
Filter ScoreAtOrAbove(ScoreTable table, int score) {
    return Filter().gte(ScoreKey(table), score);
}

// Sorts by the score alone, so equal scores come in the store's own order, which can differ from
// the order in ScorePage.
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

// The user id is matched against the field called userName, and the index on this collection uses
// the same field.
Filter NameAlertByUser(const std::string& userId) {
    return Filter().eq("userName", userId);
}

Filter ActiveNews() {
    return Filter().eq("status", 1);
}

// The order of the two ids matters: a record stored as (A, B) is not found by asking for (B, A),
// so a caller who wants either direction has to ask twice.
Filter FriendshipOfPair(const std::string& firstId, const std::string& secondId) {
    return Filter().eq("user_first_id", firstId).eq("user_second_id", secondId);
}

// Without newestFirst the sort stays empty and the records come in store order. Each of the two
// forms has its own index below.
FindOptions FriendshipsInState(int type, bool newestFirst) {
    FindOptions options(Filter().eq("type", type));
    if (newestFirst)
        options.sort = {{"time", SortOrder::Descending}};
    return options;
}

FindOptions FriendshipsNewestFirst() {
    return FindOptions({}, {{"time", SortOrder::Descending}});
}

Filter PartyInvitation(const std::string& roomId, const std::string& userId) {
    return Filter().eq("roomID", roomId).eq("userIDInvited", userId);
}

Filter PartyInvitationsInto(const std::string& roomId) {
    return Filter().eq("roomID", roomId);
}

Filter PartyInvitationsOf(const std::string& userId) {
    return Filter().eq("userIDInvited", userId);
}

// Reuses the plain invitation filter, so both select the same records; this one adds the order and
// the cap.
FindOptions NewestPartyInvitationsOf(const std::string& userId, std::int64_t limit) {
    return FindOptions(PartyInvitationsOf(userId), {{"time", SortOrder::Descending}}, 0, limit);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. In a compound index the fields compared for equality come first and the sort field
// follows: LedgerPage fixes userID and then reads time downwards, so its rows lie side by side in
// the right order.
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
        // A pair's record; the friendships of a state in store order and newest first;
        // and every record newest first, the order in which the requests waiting on a
        // player are read.
        {Collection::Userelationship, {{{"user_first_id"}, {"user_second_id"}}}},
        {Collection::Userelationship, {{{"type"}}}},
        {Collection::Userelationship, {{{"type"}, {"time", SortOrder::Descending}}}},
        {Collection::Userelationship, {{{"time", SortOrder::Descending}}}},
        // An invitation to a room (and every invitation to it, through the first
        // field); a player's invitations, newest first.
        {Collection::PartyRequest, {{{"roomID"}, {"userIDInvited"}}}},
        {Collection::PartyRequest, {{{"userIDInvited"}, {"time", SortOrder::Descending}}}},
    };
    return indexes;
}

}  // namespace hot_queries
