// The queries on the server's hot paths and the indexes that serve them.
//
// The operations of `Mongo` build these queries through the functions below, and a
// test asks SQLite for the plan of each one, so an index that stops matching its
// query is caught before it slows a live server down. Texts that users type are
// expected here already converted with `MyExtensions::PersianToEnglish`.
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/collection.h"
#include "server/store/query.h"

namespace hot_queries {

/// A record's document id (every collection has a unique index on `_id`).
store::Filter ById(const std::string& id);

/// Accounts ("1-UserAccount").
store::Filter AccountByPhone(const std::string& phone);
store::Filter AccountByPhoneAndDevice(const std::string& phone, const std::string& deviceId);
store::Filter AccountByName(const std::string& userName);
store::Filter AccountByInternalId(int internalId);
/// Accounts whose `internalId` lies above or below a value (online marks are
/// anything but -1), sorted by it so that the index serves both the range and the order.
store::FindOptions AccountsMarkedAbove(int internalId);
store::FindOptions AccountsMarkedBelow(int internalId);

/// Computer-controlled accounts ("1-Values") by their flags.
store::Filter BotsByState(int isCpu, int inGame);

/// The waiting login code(s) of a phone ("0-Sms").
store::Filter SmsByPhone(const std::string& phone);

/// A page of one user's ledger ("1-userblance"), newest first (times compare as text).
store::FindOptions LedgerPage(const std::string& userId, std::int64_t skip, std::int64_t limit);

/// The four score tables: their collection and sort key.
enum class ScoreTable { AllCups = 1, Month = 2, Week = 3, Experience = 4 };
store::Collection ScoreCollection(ScoreTable table);
store::Field ScoreKey(ScoreTable table);
/// Rows of a table: key descending, then record id descending.
store::FindOptions ScorePage(ScoreTable table, std::int64_t skip, std::int64_t limit);
/// Records at or above a score (a position is their count).
store::Filter ScoreAtOrAbove(ScoreTable table, int score);
/// The snapshot of a reset: key descending only, ties in store order.
store::FindOptions ScoreSnapshot(ScoreTable table, std::int64_t limit);

/// A gift code by the text players type ("0-giftcode"), and one player's use of a
/// code ("1-usedgiftcode").
store::Filter GiftCodeByName(const std::string& name);
store::Filter GiftCodeUse(const std::string& userId, const std::string& giftId);

/// A player's daily-prize state ("1-dailyGift") and a prize table ("1-dailyGiftType").
store::Filter DailyGiftByUser(const std::string& userId);
store::Filter DailyGiftTableByType(int type);

/// A forbidden name ("0-ForbiddenName") and a reported user ("0-UserNameAlert").
store::Filter ForbiddenNameByName(const std::string& name);
store::Filter NameAlertByUser(const std::string& userId);

/// The news items shown ("1-news", `status` 1).
store::Filter ActiveNews();

/// The friendship record of a pair of users ("1-userelationship", the smaller id
/// first); the friendships in one state, newest first when asked; every record newest
/// first (the requests waiting on a player are picked from them).
store::Filter FriendshipOfPair(const std::string& firstId, const std::string& secondId);
store::FindOptions FriendshipsInState(int type, bool newestFirst);
store::FindOptions FriendshipsNewestFirst();

/// A player's invitation into a friend room ("1-partyRequest"); every invitation into
/// a room; every invitation of a player, and the newest `limit` of them.
store::Filter PartyInvitation(const std::string& roomId, const std::string& userId);
store::Filter PartyInvitationsInto(const std::string& roomId);
store::Filter PartyInvitationsOf(const std::string& userId);
store::FindOptions NewestPartyInvitationsOf(const std::string& userId, std::int64_t limit);

/// An index the storage declares when it opens.
struct IndexDeclaration {
    store::Collection collection;
    store::IndexSpec index;
};

/// Every index of the hot paths, in declaration order.
const std::vector<IndexDeclaration>& HotIndexes();

}  // namespace hot_queries
