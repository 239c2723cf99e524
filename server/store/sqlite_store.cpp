#include "server/store/sqlite_store.h"

#include <sqlite3.h>

#include <system_error>

#include "server/store/sqlite_connection.h"
#include "server/store/sqlite_sql.h"

namespace store {
namespace {

// Puts a statement back to its start when a read ends, so that no read stays open
// (an open read would pin the WAL and hold the transaction).
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* statement_;
};

std::string DocumentText(const Document& document) {
    if (!document.is_object())
        throw std::invalid_argument("a document must be a JSON object");
    try {
        return document.dump();
    } catch (const nlohmann::json::exception&) {
        throw StoreError("a document holds text that is not UTF-8");
    }
}

Document ParseDocument(sqlite3_stmt* statement, int column, Collection collection) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    Document document = Document::parse(text, text + size, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw StoreError("a stored document of " + std::string(CollectionName(collection)) +
                         " is not a JSON object");
    return document;
}

Value IdValue(const Document& document) {
    const auto id = document.find(kIdField);
    if (id != document.end()) {
        if (id->is_string())
            return Value(id->get<std::string>());
        if (id->is_number_integer() &&
            !(id->is_number_unsigned() && id->get<std::uint64_t>() > INT64_MAX))
            return Value(id->get<std::int64_t>());
    }
    throw std::invalid_argument("saving by id needs a text or integer _id");
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& file,
                                               int checkpointPages) {
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw StoreError("cannot create the data folder: " + error.message());
    sqlite3* db =
        sqlite::OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "the store");
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));
    store->execute("PRAGMA journal_mode=WAL");
    if (store->journalMode() != "wal")
        throw StoreError("the store at " + file.string() + " cannot use write-ahead logging");
    store->execute("PRAGMA synchronous=NORMAL");
    // The nested savepoints of a tick (one per room, one per seat's charge) keep the
    // pages they may undo in a side journal: in memory, not a temporary file written
    // page by page while the loop waits.
    store->execute("PRAGMA temp_store=MEMORY");
    // The checkpoint thread's connection takes the log's write lock for a moment when
    // it reads the log's header while a commit rewrites it; a write that meets that
    // lock waits for it instead of failing as "database is locked".
    sqlite3_busy_timeout(db, kLockWaitMilliseconds);
    store->runInTransaction([&] {
        for (Collection collection : kAllCollections) {
            store->execute(sqlite::CreateTableSql(collection));
            store->execute(sqlite::CreateIdIndexSql(collection));
        }
    });
    // The hook takes the place of SQLite's own checkpoint after a commit, which would
    // run on this thread and hold the caller for as long as the copy takes.
    store->checkpointPages_ = checkpointPages;
    store->checkpointer_ = std::make_unique<WalCheckpointer>(file);
    sqlite3_wal_hook(db, &SqliteStore::onCommitToLog, store.get());
    return store;
}

int SqliteStore::onCommitToLog(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
    auto* store = static_cast<SqliteStore*>(self);
    if (pages >= store->checkpointPages_)
        store->checkpointer_->request();
    return SQLITE_OK;
}

void SqliteStore::waitForCheckpoints() {
    checkpointer_->waitIdle();
}

SqliteStore::~SqliteStore() {
    statements_.clear();
    // The checkpoint connection closes first, so this last one copies the rest of
    // the log back and removes it.
    checkpointer_.reset();
    sqlite3_close(db_);
}

void SqliteStore::fail(const std::string& what) {
    throw StoreError(what + ": " + sqlite3_errmsg(db_));
}

void SqliteStore::fail(const std::string& what, Collection collection) {
    fail(what + " in " + std::string(CollectionName(collection)));
}

void SqliteStore::execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError("store statement failed: " + text);
    }
}

void SqliteStore::executeKept(const std::string& sql) {
    // A transaction's bounds run several times for every room of a tick: kept
    // prepared, they are not parsed again each time as sqlite3_exec would.
    sqlite3_stmt* statement = prepare(sqlite::Statement{sql, {}});
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw StoreError("store statement failed: " + std::string(sqlite3_errmsg(db_)));
}

sqlite3_stmt* SqliteStore::prepare(const sqlite::Statement& statement) {
    auto cached = statements_.find(statement.text);
    if (cached == statements_.end()) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, statement.text.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            fail("cannot prepare a store query");
        cached = statements_.emplace(statement.text, PreparedStatement(raw)).first;
    }
    sqlite3_stmt* prepared = cached->second.get();
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    int index = 1;
    for (const Value& value : statement.parameters) {
        int rc = SQLITE_OK;
        if (value.isNull())
            rc = sqlite3_bind_null(prepared, index);
        else if (value.isNumber())
            rc = sqlite3_bind_int64(prepared, index, value.number());
        else
            rc = sqlite3_bind_text(prepared, index, value.text().data(),
                                   static_cast<int>(value.text().size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            fail("cannot bind a store query parameter");
        ++index;
    }
    return prepared;
}

std::int64_t SqliteStore::count(Collection collection, const Filter& filter) {
    sqlite3_stmt* statement = prepare(sqlite::CountSql(collection, filter));
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_ROW)
        fail("count failed", collection);
    return sqlite3_column_int64(statement, 0);
}

std::optional<Document> SqliteStore::findOne(Collection collection, const Filter& filter) {
    sqlite3_stmt* statement = prepare(sqlite::FirstMatchSql(collection, filter));
    ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        fail("find failed", collection);
    return ParseDocument(statement, 1, collection);
}

std::vector<Document> SqliteStore::find(Collection collection, const FindOptions& options) {
    sqlite3_stmt* statement = prepare(sqlite::SelectSql(collection, options));
    ResetOnExit reset(statement);
    std::vector<Document> documents;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return documents;
        if (rc != SQLITE_ROW)
            fail("find failed", collection);
        documents.push_back(ParseDocument(statement, 0, collection));
    }
}

void SqliteStore::insertOne(Collection collection, const Document& document) {
    const sqlite::Statement insert{
        "INSERT INTO " + sqlite::TableName(collection) + " (doc) VALUES (?)",
        {Value(DocumentText(document))}};
    sqlite3_stmt* statement = prepare(insert);
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail("insert failed", collection);
}

bool SqliteStore::replaceOne(Collection collection, const Filter& filter,
                             const Document& document) {
    Document replacement = document;
    std::int64_t seq = 0;
    {
        sqlite3_stmt* statement = prepare(sqlite::FirstMatchSql(collection, filter));
        ResetOnExit reset(statement);
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return false;
        if (rc != SQLITE_ROW)
            fail("replace failed", collection);
        seq = sqlite3_column_int64(statement, 0);
        const Document old = ParseDocument(statement, 1, collection);
        const auto oldId = old.find(kIdField);
        if (oldId != old.end()) {
            const auto newId = replacement.find(kIdField);
            if (newId == replacement.end())
                replacement[kIdField] = *oldId;
            else if (*newId != *oldId)
                throw StoreError("a replacement may not change the _id in " +
                                 std::string(CollectionName(collection)));
        }
    }
    const sqlite::Statement update{
        "UPDATE " + sqlite::TableName(collection) + " SET doc = ? WHERE seq = ?",
        {Value(DocumentText(replacement)), Value(seq)}};
    sqlite3_stmt* statement = prepare(update);
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail("replace failed", collection);
    return true;
}

void SqliteStore::saveById(Collection collection, const Document& document) {
    const Value id = IdValue(document);
    if (!replaceOne(collection, Filter().eq(kIdField, id), document))
        insertOne(collection, document);
}

std::int64_t SqliteStore::deleteMany(Collection collection, const Filter& filter) {
    sqlite3_stmt* statement = prepare(sqlite::DeleteSql(collection, filter));
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail("delete failed", collection);
    return sqlite3_changes64(db_);
}

void SqliteStore::ensureIndex(Collection collection, const IndexSpec& index) {
    execute(sqlite::CreateIndexSql(collection, index));
}

void SqliteStore::runInTransaction(const std::function<void()>& work) {
    // Savepoints nest; the outermost one is the transaction itself.
    executeKept("SAVEPOINT work");
    ++depth_;
    try {
        work();
    } catch (...) {
        undoSavepoint();
        throw;
    }
    try {
        executeKept("RELEASE work");
        --depth_;
    } catch (...) {
        // A commit that fails (a full disk, an I/O error) must not leave the transaction
        // open: every later write would nest in it, look done, and be lost with it.
        undoSavepoint();
        throw;
    }
}

void SqliteStore::undoSavepoint() noexcept {
    --depth_;
    // SQLite may already have rolled the whole transaction back by itself (a full disk,
    // an I/O error): then no savepoint is left to undo, and trying would only hide the
    // first error behind "no such savepoint".
    if (sqlite3_get_autocommit(db_) != 0)
        return;
    sqlite3_exec(db_, "ROLLBACK TO work", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE work", nullptr, nullptr, nullptr);
    if (depth_ == 0 && sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteStore::setPageLimit(long long pages) {
    execute("PRAGMA max_page_count=" + std::to_string(pages));
}

std::vector<std::string> SqliteStore::explain(const sqlite::Statement& statement) {
    sqlite::Statement plan{"EXPLAIN QUERY PLAN " + statement.text, statement.parameters};
    sqlite3_stmt* prepared = prepare(plan);
    ResetOnExit reset(prepared);
    std::vector<std::string> lines;
    while (sqlite3_step(prepared) == SQLITE_ROW)
        lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 3)));
    return lines;
}

std::vector<std::string> SqliteStore::explainFind(Collection collection,
                                                  const FindOptions& options) {
    return explain(sqlite::SelectSql(collection, options));
}

std::vector<std::string> SqliteStore::explainFindOne(Collection collection, const Filter& filter) {
    return explain(sqlite::FirstMatchSql(collection, filter));
}

std::vector<std::string> SqliteStore::explainCount(Collection collection, const Filter& filter) {
    return explain(sqlite::CountSql(collection, filter));
}

std::string SqliteStore::journalMode() {
    sqlite3_stmt* statement = prepare(sqlite::Statement{"PRAGMA journal_mode", {}});
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_ROW)
        fail("cannot read the journal mode");
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
}

int SqliteStore::synchronousLevel() {
    return pragmaNumber("synchronous");
}

int SqliteStore::lockWaitMilliseconds() {
    return pragmaNumber("busy_timeout");
}

int SqliteStore::pragmaNumber(const char* name) {
    sqlite3_stmt* statement = prepare(sqlite::Statement{std::string("PRAGMA ") + name, {}});
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_ROW)
        fail(std::string("cannot read the setting ") + name);
    return sqlite3_column_int(statement, 0);
}

}  // namespace store
