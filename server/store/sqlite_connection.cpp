/*
 * Hands the caller an open SQLite connection to close, or turns the failure into a StoreError.
 */
#include "server/store/sqlite_connection.h"

#include <sqlite3.h>

#include <string>

#include "server/store/document_store.h"

namespace store::sqlite {

sqlite3* OpenConnection(const std::filesystem::path& file, int flags, std::string_view what) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which owns its error text, so copy that
        // before closing; db is null only when memory ran out.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw StoreError("cannot open " + std::string(what) + ": " + message);
    }
    return db;
}

}  // namespace store::sqlite
