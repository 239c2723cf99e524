// Translation of store queries into SQLite statements.
//
// Each collection is one table `(seq INTEGER PRIMARY KEY, doc TEXT)`: `seq` is the
// store order (kept when a row's document is replaced), `doc` the JSON text. A field
// is read as `json_extract(doc, '$."name"')`, the very expression that the
// expression indexes are built on, so that SQLite can match them. Table names come
// from the fixed collection list and field names are compile-time constants; every
// value travels as a bound parameter.
#pragma once

#include <string>
#include <vector>

#include "server/store/collection.h"
#include "server/store/query.h"

namespace store::sqlite {

/// SQL text with its parameters in order (`?` placeholders).
struct Statement {
    std::string text;
    std::vector<Value> parameters;
};

/// The collection's table name, quoted.
std::string TableName(Collection collection);
/// The expression that reads a field of the document.
std::string FieldExpression(Field field);

std::string CreateTableSql(Collection collection);
/// The unique index on `_id` that every table has.
std::string CreateIdIndexSql(Collection collection);
/// A declared index; its name is made from the collection and the keys.
std::string CreateIndexSql(Collection collection, const IndexSpec& index);

/// SELECT doc ... sorted, then by store order, with LIMIT and OFFSET.
Statement SelectSql(Collection collection, const FindOptions& options);
/// SELECT seq, doc of the first match in store order.
Statement FirstMatchSql(Collection collection, const Filter& filter);
Statement CountSql(Collection collection, const Filter& filter);
Statement DeleteSql(Collection collection, const Filter& filter);

}  // namespace store::sqlite
