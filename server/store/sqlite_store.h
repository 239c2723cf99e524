// The embedded backend of the document store: one SQLite file.
//
// Opening creates the file (and its folder) when missing, with one table per
// collection of the fixed list and a unique index on `_id` in each. The file runs in
// WAL mode with synchronous=NORMAL: a crash of the process loses no committed write;
// a power loss may lose the last ones, never the file's consistency. The log is
// copied back into the file by a checkpoint thread of its own (wal_checkpointer.h)
// once it holds `checkpointPages` pages, never by the thread that commits.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/store/document_store.h"
#include "server/store/wal_checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

namespace sqlite {
struct Statement;
}

class SqliteStore final : public DocumentStore {
  public:
    /// The log's length, in pages, that asks the checkpoint thread for a checkpoint
    /// (about 800 KB; SQLite's own bound is 1,000 pages). Short copies often rather
    /// than long ones seldom: on a server given one core each copy takes the core
    /// from the loop for a moment only.
    static constexpr int kCheckpointPages = 200;

    /// Opens or creates the store at `file`. Throws StoreError when it cannot.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file,
                                             int checkpointPages = kCheckpointPages);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int64_t count(Collection collection, const Filter& filter) override;
    std::optional<Document> findOne(Collection collection, const Filter& filter) override;
    std::vector<Document> find(Collection collection, const FindOptions& options) override;
    void insertOne(Collection collection, const Document& document) override;
    bool replaceOne(Collection collection, const Filter& filter, const Document& document) override;
    void saveById(Collection collection, const Document& document) override;
    std::int64_t deleteMany(Collection collection, const Filter& filter) override;
    void ensureIndex(Collection collection, const IndexSpec& index) override;
    void runInTransaction(const std::function<void()>& work) override;

    // --- Diagnostics (tests and operators).

    /// SQLite's plan for a find, one line per step ("SEARCH ... USING INDEX ...").
    std::vector<std::string> explainFind(Collection collection, const FindOptions& options);
    /// The same for a findOne.
    std::vector<std::string> explainFindOne(Collection collection, const Filter& filter);
    /// The same for a count.
    std::vector<std::string> explainCount(Collection collection, const Filter& filter);
    /// "wal" once open.
    std::string journalMode();
    /// 1 (NORMAL) once open.
    int synchronousLevel();
    /// How long a write waits for a lock another connection of the file holds
    /// (`kLockWaitMilliseconds` once open).
    int lockWaitMilliseconds();
    static constexpr int kLockWaitMilliseconds = 5000;
    /// Waits until the checkpoint thread has nothing pending or running.
    void waitForCheckpoints();
    /// Caps the file at this many pages, as a full disk would (tests of failing writes).
    void setPageLimit(long long pages);

  private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    int pragmaNumber(const char* name);
    /// Called by SQLite after each commit with the log's length in pages.
    static int onCommitToLog(void* self, sqlite3* db, const char* name, int pages);
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void execute(const std::string& sql);
    /// Runs a fixed statement without parameters through the statement cache.
    void executeKept(const std::string& sql);
    /// Undoes the innermost open savepoint after a failure, whatever SQLite already undid.
    void undoSavepoint() noexcept;
    /// A cached prepared statement for `sql`, reset and with its parameters bound.
    sqlite3_stmt* prepare(const sqlite::Statement& statement);
    std::vector<std::string> explain(const sqlite::Statement& statement);
    [[noreturn]] void fail(const std::string& what, Collection collection);
    [[noreturn]] void fail(const std::string& what);

    sqlite3* db_;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // ends before db_ closes
    int checkpointPages_ = kCheckpointPages;
    int depth_ = 0;  // open savepoints of runInTransaction
    std::unordered_map<std::string, PreparedStatement> statements_;
};

}  // namespace store
