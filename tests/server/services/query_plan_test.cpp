// Every query of the hot paths must be answered from an index: SQLite's plan may
// search or walk an index but never scan a whole table or sort all of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/services/storage/hot_queries.h"
#include "server/store/sqlite_store.h"
#include "tests/server/store/store_test_support.h"

namespace {

using hot_queries::ScoreTable;
using store::Collection;
using store::SqliteStore;

// One query to check. The name serves only to identify the case in a failure message.
struct PlanCase {
    const char* name;
    // Returns SQLite's plan as text lines for the given store. The case itself does not judge the
    // plan; ReadsThroughAnIndex does.
    std::function<std::vector<std::string>(SqliteStore&)> explain;
};

// Builds the cases from the hot_queries functions, so the plans belong to the filters and orders
// those functions produce. The tests store no documents: the plan follows from the shape of the
// query and the indexes present, and the ids, phones and names are only sample values.
std::vector<PlanCase> Cases() {
    std::vector<PlanCase> cases = {
        {"AccountById",
         [](SqliteStore& s) {
             // The explain call names the kind of read being planned: a single document here, a
             // list with explainFind or a number with explainCount.
             return s.explainFindOne(Collection::UserAccount, hot_queries::ById("12345678"));
         }},
        {"FinancialsById",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::Financials, hot_queries::ById("12345678"));
         }},
        {"ValuesById",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::Values, hot_queries::ById("12345678"));
         }},
        {"RoomTypeById",
         [](SqliteStore& s) {
             // This id is a number while the ids above are texts. The store keeps the two apart,
             // so both forms need an indexed lookup.
             return s.explainFindOne(Collection::Types, store::Filter().eq(store::kIdField, 2));
         }},
        {"AccountByPhone",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::UserAccount,
                                     hot_queries::AccountByPhone("09120000000"));
         }},
        {"AccountByPhoneAndDevice",
         [](SqliteStore& s) {
             return s.explainCount(Collection::UserAccount,
                                   hot_queries::AccountByPhoneAndDevice("0912", "device"));
         }},
        {"AccountByName",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::UserAccount, hot_queries::AccountByName("Ali"));
         }},
        {"AccountByInternalId",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::UserAccount, hot_queries::AccountByInternalId(17));
         }},
        {"AccountsMarkedOnline",
         [](SqliteStore& s) {
             // Marks other than -1 are covered by two ranges, one above and one below it, because
             // each range can be searched in an index. Both plans are joined into one list, so a
             // table scan in either half fails the case.
             auto plan =
                 s.explainFind(Collection::UserAccount, hot_queries::AccountsMarkedAbove(-1));
             for (auto& line :
                  s.explainFind(Collection::UserAccount, hot_queries::AccountsMarkedBelow(-1)))
                 plan.push_back(line);
             return plan;
         }},
        {"FreeBots",
         [](SqliteStore& s) {
             return s.explainFind(Collection::Values, hot_queries::BotsByState(1, 0));
         }},
        {"SmsByPhone",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::Sms, hot_queries::SmsByPhone("0912"));
         }},
        {"GiftCodeByName",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::GiftCode, hot_queries::GiftCodeByName("GIFT"));
         }},
        {"GiftCodeUse",
         [](SqliteStore& s) {
             return s.explainCount(Collection::UsedGiftCode,
                                   hot_queries::GiftCodeUse("12345678", "g1"));
         }},
        {"DailyGiftByUser",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::DailyGift,
                                     hot_queries::DailyGiftByUser("12345678"));
         }},
        {"DailyGiftTableByType",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::DailyGiftType,
                                     hot_queries::DailyGiftTableByType(2));
         }},
        {"ForbiddenNameByName",
         [](SqliteStore& s) {
             return s.explainCount(Collection::ForbiddenName,
                                   hot_queries::ForbiddenNameByName("Ali"));
         }},
        {"NameAlertByUser",
         [](SqliteStore& s) {
             return s.explainCount(Collection::UserNameAlert,
                                   hot_queries::NameAlertByUser("12345678"));
         }},
        {"ActiveNews",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::News, hot_queries::ActiveNews());
         }},
        {"FriendshipOfPair",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::Userelationship,
                                     hot_queries::FriendshipOfPair("10000001", "10000002"));
         }},
        {"FriendsNewestFirst",
         [](SqliteStore& s) {
             // The same state is asked for in two orders, here and in the next case. Each order
             // has to come out of an index walk, since a separate sort of the matches is refused
             // by the check.
             return s.explainFind(Collection::Userelationship,
                                  hot_queries::FriendshipsInState(2, true));
         }},
        {"FriendsInStoreOrder",
         [](SqliteStore& s) {
             return s.explainFind(Collection::Userelationship,
                                  hot_queries::FriendshipsInState(2, false));
         }},
        {"FriendshipsNewestFirst",
         [](SqliteStore& s) {
             return s.explainFind(Collection::Userelationship,
                                  hot_queries::FriendshipsNewestFirst());
         }},
        {"PartyInvitation",
         [](SqliteStore& s) {
             return s.explainFindOne(Collection::PartyRequest,
                                     hot_queries::PartyInvitation("40000001", "10000001"));
         }},
        {"PartyInvitationsInto",
         [](SqliteStore& s) {
             return s.explainCount(Collection::PartyRequest,
                                   hot_queries::PartyInvitationsInto("40000001"));
         }},
        {"PartyInvitationCount",
         [](SqliteStore& s) {
             return s.explainCount(Collection::PartyRequest,
                                   hot_queries::PartyInvitationsOf("10000001"));
         }},
        {"NewestPartyInvitations",
         [](SqliteStore& s) {
             // Taking only the newest rows does not make a sort cheap: without an index in the
             // right order, SQLite would have to sort all matches before it could cut the list.
             return s.explainFind(Collection::PartyRequest,
                                  hot_queries::NewestPartyInvitationsOf("10000001", 20));
         }},
        {"LedgerPage",
         [](SqliteStore& s) {
             return s.explainFind(Collection::UserBlance,
                                  hot_queries::LedgerPage("12345678", 8, 8));
         }},
    };
    // Adds three cases for each of the four score tables, twelve in all, because each table has to
    // be served by an index for its page, snapshot and position queries.
    for (ScoreTable table :
         {ScoreTable::AllCups, ScoreTable::Month, ScoreTable::Week, ScoreTable::Experience}) {
        const std::string suffix = std::to_string(static_cast<int>(table));
        // The table is captured by value because the lambda runs after this loop has ended, when
        // the loop variable no longer exists.
        cases.push_back({"ScorePage", [table](SqliteStore& s) {
                             return s.explainFind(hot_queries::ScoreCollection(table),
                                                  hot_queries::ScorePage(table, 8, 8));
                         }});
        cases.push_back({"ScoreSnapshot", [table](SqliteStore& s) {
                             return s.explainFind(hot_queries::ScoreCollection(table),
                                                  hot_queries::ScoreSnapshot(table, 50));
                         }});
        // A position is found by counting the entries at or above a score, so this case explains a
        // count. The 12 is only a sample score.
        cases.push_back({"ScorePosition", [table](SqliteStore& s) {
                             return s.explainCount(hot_queries::ScoreCollection(table),
                                                   hot_queries::ScoreAtOrAbove(table, 12));
                         }});
    }
    return cases;
}

// Accepts a plan when each table read in it names an index, no line sorts all matches and at least
// one index is used. "SCAN t USING INDEX i" passes because it walks an index, while a bare "SCAN
// t" fails. An empty plan fails too, so a query that yields no plan lines cannot pass unnoticed.
bool ReadsThroughAnIndex(const std::vector<std::string>& plan) {
    bool usesIndex = false;
    for (const std::string& line : plan) {
        // rfind with position 0 can match only at the start of the line, so this is a starts-with
        // test. Words such as SCAN later in a line, for example in an index name, do not count.
        const bool readsTable = line.rfind("SCAN", 0) == 0 || line.rfind("SEARCH", 0) == 0;
        // SQLite words an index read in several ways, and "USING COVERING INDEX" does not contain
        // "USING INDEX", so each form is looked for separately. An automatic index, which SQLite
        // builds for one query only, is worded differently again and does not count.
        const bool viaIndex = line.find("USING INDEX") != std::string::npos ||
                              line.find("USING COVERING INDEX") != std::string::npos ||
                              line.find("USING INTEGER PRIMARY KEY") != std::string::npos;
        if (readsTable && !viaIndex)
            return false;
        // Matches only the wording for a full sort. When an index already gives the leading order
        // and SQLite sorts just the remaining terms, the line reads differently and passes.
        if (line.find("USE TEMP B-TREE FOR ORDER BY") != std::string::npos)
            return false;  // a sort of every match
        // One index line is enough to set this, since a table read without an index has already
        // returned false above.
        usesIndex = usesIndex || viaIndex;
    }
    return usesIndex;
}

// Each plan line starts on a new line with an indent, so the plan appears below the case name in
// the failure message. An empty plan gives an empty text.
std::string Joined(const std::vector<std::string>& plan) {
    std::string text;
    for (const std::string& line : plan)
        text += "\n  " + line;
    return text;
}

// A new query on a hot path needs a case in Cases and, unless an existing index serves it, a
// declaration in HotIndexes. The test covers only what is listed there.
TEST(QueryPlan, EveryHotQueryUsesAnIndex) {
    testing_support::TempFolder dir;
    auto store = SqliteStore::open(dir.path() / "plans.db");
    // The indexes must exist before the first plan is asked for, because SQLite plans with the
    // indexes it has at that moment.
    for (const auto& declaration : hot_queries::HotIndexes())
        store->ensureIndex(declaration.collection, declaration.index);
    for (const PlanCase& c : Cases()) {
        const std::vector<std::string> plan = c.explain(*store);
        // EXPECT rather than ASSERT lets the loop continue, so one run reports every query that
        // lost its index, each with its plan.
        EXPECT_TRUE(ReadsThroughAnIndex(plan)) << c.name << Joined(plan);
    }
}

// Tests the check itself. If ReadsThroughAnIndex accepted any plan, the test above would pass
// whatever the indexes were; here the same phone query must be refused once its index is missing.
TEST(QueryPlan, TheCheckCatchesATableScan) {
    testing_support::TempFolder dir;
    auto store = SqliteStore::open(dir.path() / "plans.db");
    // No declared indexes: the phone lookup has to read the whole table.
    EXPECT_FALSE(ReadsThroughAnIndex(
        store->explainFindOne(Collection::UserAccount, hot_queries::AccountByPhone("0912"))));
}

}  // namespace
