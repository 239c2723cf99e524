// The SQLite backend beyond the query shapes: its file, its settings, its
// transactions and its refusals.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

#include "server/store/sqlite_store.h"
#include "tests/server/store/store_test_support.h"

namespace {

using store::Collection;
using store::Document;
using store::Filter;
using store::SqliteStore;
using store::StoreError;

class SqliteStoreTest : public ::testing::Test {
  protected:
    // Two folder levels that do not exist yet, so a test that opens this path also relies on the
    // store creating them.
    std::filesystem::path file() const { return dir_.path() / "nested" / "folder" / "game.db"; }
    testing_support::TempFolder dir_;
};

// These settings are read back from the open store. Level 1 is SQLite's number for NORMAL; FULL
// would be 2.
TEST_F(SqliteStoreTest, CreatesItsFolderAndFileAndRunsInWalWithNormalSync) {
    auto store = SqliteStore::open(file());
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(store->journalMode(), "wal");
    EXPECT_EQ(store->synchronousLevel(), 1);
    // The checkpoint thread's brief hold of the log's lock must not fail a write.
    EXPECT_EQ(store->lockWaitMilliseconds(), SqliteStore::kLockWaitMilliseconds);
}

// The ids are inserted as "2" and then "1", so an order by id would differ from the insertion
// order that is expected after reopening.
TEST_F(SqliteStoreTest, KeepsDocumentsAndTheirOrderAcrossReopening) {
    {
        // The inner scope closes the first store before the file is opened again, so the second
        // one has to read everything from disk.
        auto store = SqliteStore::open(file());
        store->insertOne(Collection::UserAccount, {{"_id", "2"}, {"n", 1}});
        store->insertOne(Collection::UserAccount, {{"_id", "1"}, {"n", 2}});
        // Saving under an id that exists replaces the document in place. It must keep its first
        // position and not move to the end.
        store->saveById(Collection::UserAccount, {{"_id", "2"}, {"n", 3}});
    }
    auto store = SqliteStore::open(file());
    const auto all = store->find(Collection::UserAccount, {});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (Document{{"_id", "2"}, {"n", 3}}));
    EXPECT_EQ(all[1], (Document{{"_id", "1"}, {"n", 2}}));
}

// The same id is used in two collections without a conflict, so an id is unique only within its
// own collection.
TEST_F(SqliteStoreTest, CollectionsAreSeparateTables) {
    auto store = SqliteStore::open(file());
    store->insertOne(Collection::UserAccount, {{"_id", "1"}});
    store->insertOne(Collection::Financials, {{"_id", "1"}});
    EXPECT_EQ(store->count(Collection::UserAccount, {}), 1);
    EXPECT_EQ(store->count(Collection::Financials, {}), 1);
    EXPECT_EQ(store->count(Collection::Values, {}), 0);
}

// The identity of a document includes the type of its id: 1 and "1" live side by side, while a
// second 1 is refused. A replacement may not change the id of the document it matched. The final
// count of 2 shows that the refused calls left nothing behind.
TEST_F(SqliteStoreTest, RefusesATakenIdAndAChangedId) {
    auto store = SqliteStore::open(file());
    store->insertOne(Collection::Types, {{"_id", 1}});
    store->insertOne(Collection::Types, {{"_id", "1"}});  // a text id is another id
    EXPECT_THROW(store->insertOne(Collection::Types, {{"_id", 1}}), StoreError);
    EXPECT_THROW(store->replaceOne(Collection::Types, Filter().eq("_id", 1), {{"_id", 2}}),
                 StoreError);
    EXPECT_EQ(store->count(Collection::Types, {}), 2);
}

// Two exception types are kept apart: a document of the wrong shape is a misuse by the caller,
// while text that cannot be encoded is a store error. After all four refusals the collection must
// still be empty.
TEST_F(SqliteStoreTest, RefusesDocumentsThatCannotBeStored) {
    auto store = SqliteStore::open(file());
    EXPECT_THROW(store->insertOne(Collection::News, Document::array()), std::invalid_argument);
    // The byte C3 opens a two-byte UTF-8 character, but 28 is not a valid second byte, so the text
    // cannot be written as JSON.
    EXPECT_THROW(store->insertOne(Collection::News, {{"text", std::string("\xC3\x28")}}),
                 StoreError);
    // Saving by id needs an "_id" to find its target, unlike insertOne, which other tests here
    // call without one. A fraction is not accepted as an id either.
    EXPECT_THROW(store->saveById(Collection::News, {{"text", "no id"}}), std::invalid_argument);
    EXPECT_THROW(store->saveById(Collection::News, {{"_id", 1.5}}), std::invalid_argument);
    EXPECT_EQ(store->count(Collection::News, {}), 0);
}

// A filter may hold a range on one field only, with both bounds of the same kind and neither of
// them null. The last call shows that three sort fields are refused as well.
TEST_F(SqliteStoreTest, RefusesMisusedQueries) {
    auto store = SqliteStore::open(file());
    EXPECT_THROW(Filter().gt("a", 1).lt("b", 2), std::invalid_argument);
    EXPECT_THROW(Filter().gt("a", 1).lt("a", "z"), std::invalid_argument);
    EXPECT_THROW(Filter().gte("a", nullptr), std::invalid_argument);
    EXPECT_THROW(store->find(Collection::News, store::FindOptions(Filter(), {{"a"}, {"b"}, {"c"}})),
                 std::invalid_argument);
}

TEST_F(SqliteStoreTest, RequestTextIsOnlyEverAValue) {
    auto store = SqliteStore::open(file());
    store->insertOne(Collection::UserAccount, {{"_id", "1"}, {"userName", "a"}});
    // Spliced into a statement, this text would close its quote, match every row and then drop the
    // account table. Passed as a value, it is just an unusual name.
    const std::string hostile = "x' OR 1=1; DROP TABLE \"1-UserAccount\"; --";
    EXPECT_FALSE(store->findOne(Collection::UserAccount, Filter().eq("userName", hostile)));
    // A result of 0 matters here: if the OR part took effect, the existing account would be
    // deleted.
    EXPECT_EQ(store->deleteMany(Collection::UserAccount, Filter().eq("userName", hostile)), 0);
    // The text is also stored as an id and a name, and the counts below then find it once among
    // two accounts, so it is kept literally and the table is still there.
    store->insertOne(Collection::UserAccount, {{"_id", hostile}, {"userName", hostile}});
    EXPECT_EQ(store->count(Collection::UserAccount, Filter().eq("userName", hostile)), 1);
    EXPECT_EQ(store->count(Collection::UserAccount, {}), 2);
}

// The exception is thrown after both writes, so each has something to undo: the ledger line must
// vanish and the coins must return from 20 to 10. The caller gets the original exception type, not
// a StoreError.
TEST_F(SqliteStoreTest, AFailedTransactionUndoesEveryWrite) {
    auto store = SqliteStore::open(file());
    store->insertOne(Collection::Financials, {{"_id", "1"}, {"coin", 10}});
    EXPECT_THROW(store->runInTransaction([&] {
        store->insertOne(Collection::UserBlance, {{"userID", "1"}});
        store->saveById(Collection::Financials, {{"_id", "1"}, {"coin", 20}});
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->count(Collection::UserBlance, {}), 0);
    EXPECT_EQ(store->findOne(Collection::Financials, {})->at("coin"), 10);
}

// A transaction started inside another can fail alone. Because its exception is caught within the
// outer one, the outer writes are committed and only the inner document disappears.
TEST_F(SqliteStoreTest, ACaughtInnerFailureUndoesOnlyTheInnerWrites) {
    auto store = SqliteStore::open(file());
    store->runInTransaction([&] {
        store->insertOne(Collection::News, {{"t", "outer"}});
        try {
            store->runInTransaction([&] {
                store->insertOne(Collection::News, {{"t", "inner"}});
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
    });
    const auto all = store->find(Collection::News, {});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].at("t"), "outer");
}

TEST_F(SqliteStoreTest, AFullDiskFailsItsTransactionWholeAndLaterOnesStillReachTheFile) {
    {
        auto store = SqliteStore::open(file());
        store->insertOne(Collection::Financials, {{"_id", "1"}, {"coin", 10}});
        store->setPageLimit(1);  // nothing more fits
        // At 64 KiB the text is too large for the space left in the pages the file already has, so
        // the insert must ask for more pages and hit the limit.
        const std::string big(64 * 1024, 'x');
        EXPECT_THROW(store->runInTransaction([&] {
            store->insertOne(Collection::UserBlance, {{"userID", "1"}, {"pad", big}});
            store->saveById(Collection::Financials, {{"_id", "1"}, {"coin", 20}});
        }),
                     StoreError);
        EXPECT_EQ(store->count(Collection::UserBlance, {}), 0);
        EXPECT_EQ(store->findOne(Collection::Financials, {})->at("coin"), 10);

        // The disk has room again: the next transaction must commit for real, not nest
        // inside a transaction the failure left open.
        store->setPageLimit(1'000'000);
        store->runInTransaction([&] {
            store->insertOne(Collection::UserBlance, {{"userID", "1"}});
            store->saveById(Collection::Financials, {{"_id", "1"}, {"coin", 30}});
        });
    }
    // Only a fresh open proves the commit. Had the second transaction been nested in one left
    // open, its writes would have been visible in the old store but lost when it closed.
    auto reopened = SqliteStore::open(file());
    EXPECT_EQ(reopened->count(Collection::UserBlance, {}), 1);
    EXPECT_EQ(reopened->findOne(Collection::Financials, {})->at("coin"), 30);
}

// The store itself refuses to insert an array, so the bad document is written through a separate
// SQLite connection, after the first store has closed. The stored text is valid JSON but not an
// object, and reading it must raise StoreError rather than return it.
TEST_F(SqliteStoreTest, ABrokenStoredDocumentIsAStoreError) {
    {
        auto store = SqliteStore::open(file());
        store->insertOne(Collection::News, {{"t", "fine"}});
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE \"1-news\" SET doc = '[1,2]'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    auto store = SqliteStore::open(file());
    EXPECT_THROW(store->findOne(Collection::News, {}), StoreError);
}

TEST_F(SqliteStoreTest, AStoreThatCannotBeOpenedThrows) {
    // A folder where the file should be.
    std::filesystem::create_directories(file());
    // The parent folders exist and the path is taken by a folder, so the failure comes from
    // opening the database file. It must be reported by the exception, not by a null store.
    EXPECT_THROW(SqliteStore::open(file()), StoreError);
}

}  // namespace
