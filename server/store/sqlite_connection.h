// Opening one SQLite connection to the store's file, for the store and its helpers.
#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace store::sqlite {

/// Opens a connection with SQLite's `flags`; throws StoreError ("cannot open <what>:
/// <reason>") when it cannot, leaving nothing open.
sqlite3* OpenConnection(const std::filesystem::path& file, int flags, std::string_view what);

}  // namespace store::sqlite
