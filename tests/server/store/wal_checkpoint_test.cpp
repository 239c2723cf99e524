// The store's write-ahead log is copied back by the checkpoint thread, so it stays
// short however much is written, and a reopened store reads everything back.
#include <gtest/gtest.h>

#include <string>

#include "server/store/sqlite_store.h"
#include "tests/support/temp_folder.h"

namespace {

using store::Collection;
using store::SqliteStore;

constexpr int kCheckpointPages = 64;
constexpr int kRounds = 12;
constexpr int kDocumentsPerRound = 80;  // about one page each: rounds * documents < 1000
constexpr std::uintmax_t kPageBytes = 4096;

void WriteRound(SqliteStore& store, int round) {
    const std::string filler(3000, 'x');
    store.runInTransaction([&] {
        for (int i = 0; i < kDocumentsPerRound; ++i)
            store.insertOne(Collection::News,
                            {{"_id", round * kDocumentsPerRound + i}, {"text", filler}});
    });
}

TEST(WalCheckpoint, TheLogStaysShortWhileEverythingWrittenStays) {
    testing_support::TempFolder dir;
    const auto file = dir.path() / "game.db";
    const auto log = dir.path() / "game.db-wal";
    {
        auto store = SqliteStore::open(file, kCheckpointPages);
        for (int round = 0; round < kRounds; ++round) {
            WriteRound(*store, round);
            store->waitForCheckpoints();
        }
        // Without the thread's checkpoints the log would hold every round (SQLite's own
        // would not start below 1,000 pages); with them it starts over after each one.
        const std::uintmax_t logPages = std::filesystem::file_size(log) / kPageBytes;
        EXPECT_LT(logPages, static_cast<std::uintmax_t>(3 * kDocumentsPerRound));
    }
    auto reopened = SqliteStore::open(file);
    EXPECT_EQ(reopened->count(Collection::News, {}), kRounds * kDocumentsPerRound);
}

}  // namespace
