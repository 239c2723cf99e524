// The score tables (codes 24 to 26): pages in rank order and a player's place.
//
// Every page is one sorted query served by the table's index, skipping at most 49
// records, so it costs the same however many accounts the store holds.
#include <string>

#include "protocol/fields.h"
#include "protocol/numbers.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

using hot_queries::ScoreTable;

constexpr std::int64_t kRowsPerPage = 8;
// The bound is inclusive: offset 49 is still served and 50 gives an empty text, so the deepest
// record a client can reach is the 57th (49 skipped plus a page of 8).
constexpr std::int64_t kDeepestOffset = 49;

// An absent name leaves an empty first field. Ann with banner 3, 120 cups, 900 xp and 15 period
// cups gives "Ann,3,120,900,15|"; without period cups the row ends after the xp.
std::string Row(const Model_UserAccount& account, std::optional<int> periodCups) {
    std::string row = protocol::WithoutSeparators(account.userName.value_or("")) + "," +
                      std::to_string(account.activeBanner) + "," + std::to_string(account.cup) +
                      "," + std::to_string(account.xp);
    if (periodCups)
        row += "," + std::to_string(*periodCups);
    return row + "|";
}

// The range check has to come before the cast, which by itself accepts numbers that name no table.
// The enumerators must keep the values 1 to 4 that callers pass as the type.
std::optional<ScoreTable> TableOf(int type) {
    if (type < 1 || type > 4)
        return std::nullopt;
    return static_cast<ScoreTable>(type);
}

// The rows of one page of a table, in rank order.
std::string Page(MongoScores& db, ScoreTable table, std::int64_t skip) {
    const store::FindOptions page = hot_queries::ScorePage(table, skip, kRowsPerPage);
    std::string text;
    // Accounts hold every field of a row, so their tables need one query; the others take their
    // order from the Values records and look up each account by the same id.
    if (hot_queries::ScoreCollection(table) == store::Collection::UserAccount) {
        for (const Model_UserAccount& account : db.userAccounts.find(page))
            text += Row(account, std::nullopt);
        return text;
    }
    for (const Model_Values& record : db.values.find(page)) {
        // A record whose account is gone gives no row; it still counts for the skip.
        const std::optional<Model_UserAccount> account =
            db.FindAccountWithId(record.id.value_or(""));
        // The dropped record is not replaced by a later one, so a page can hold fewer than 8 rows
        // although more records follow.
        if (!account)
            continue;
        text += Row(*account, table == ScoreTable::Month ? record.cupMonth : record.cupWeek);
    }
    return text;
}

}  // namespace

std::string MongoScores::RequestTopScoreAll() {
    return Page(*this, ScoreTable::AllCups, 0);
}

std::string MongoScores::RequestTopScoreXpAll() {
    return Page(*this, ScoreTable::Experience, 0);
}

std::string MongoScores::RequestTopScoreMonth() {
    return Page(*this, ScoreTable::Month, 0);
}

std::string MongoScores::RequestTopScoreWeek() {
    return Page(*this, ScoreTable::Week, 0);
}

std::optional<std::string> MongoScores::RequestTopScoreAllMore(const std::string& offset,
                                                               const std::string& type) {
    const std::optional<std::int32_t> typeNumber = protocol::ParseInt32(type);
    const std::optional<std::int64_t> skip = protocol::ParseInt64(offset);
    const std::optional<ScoreTable> table = typeNumber ? TableOf(*typeNumber) : std::nullopt;
    // The type is judged before the offset's range: type "9" with offset 100 gives nothing, while
    // type "1" with offset 100 gives an empty text.
    if (!table || !skip)
        return std::nullopt;
    if (*skip > kDeepestOffset || *skip < 0)
        return std::string();
    return Page(*this, *table, *skip);
}

std::int64_t MongoScores::RequestMyPositionInScore(const std::string& userID, int type) {
    const std::optional<ScoreTable> table = TableOf(type);
    if (!table)
        return 0;
    const std::optional<Model_UserAccount> account = FindAccountWithId(userID);
    if (!account)
        return -1;
    int score = 0;
    switch (*table) {
        case ScoreTable::AllCups:
            score = account->cup;
            break;
        case ScoreTable::Experience:
            score = account->xp;
            break;
        case ScoreTable::Month:
        case ScoreTable::Week: {
            const std::optional<Model_Values> record = FindValueWithId(userID);
            if (!record)
                return -1;
            score = *table == ScoreTable::Month ? record->cupMonth : record->cupWeek;
            break;
        }
    }
    // The player's own record is counted too, so equal scores share the last place among them:
    // with 90, 70, 70 and 50, both 70s get 3 and the 50 gets 4.
    return documentStore().count(hot_queries::ScoreCollection(*table),
                                 hot_queries::ScoreAtOrAbove(*table, score));
}
