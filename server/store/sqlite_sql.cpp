#include "server/store/sqlite_sql.h"

#include <stdexcept>

namespace store::sqlite {
namespace {

std::string TypeExpression(Field field) {
    return "json_type(doc, '$.\"" + std::string(field.name()) + "\"')";
}

// Keeps SQLite from comparing across kinds where MongoDB would not: a JSON true reads
// back as 1 and an array as its text, but neither equals the number 1 or a text.
std::string KindGuard(Field field, const Value& value) {
    const std::string type = TypeExpression(field);
    if (value.isNumber())
        return type + " IN ('integer', 'real')";
    return type + " = 'text'";
}

// The same guard for a range over numbers, answered from the field's index: SQLite
// sorts every number below every text, so "below the empty text" keeps the range to
// numbers without reading a document (a plain kind check reads each one counted,
// which for a place near the bottom of a million accounts is seconds). Only a JSON
// true or false, which reads back as 1 or 0, still needs its kind looked up, and
// only for the documents whose value is 0 or 1.
std::string NumberRangeGuard(Field field) {
    const std::string expression = FieldExpression(field);
    return expression + " < '' AND (" + expression + " NOT IN (0, 1) OR " + TypeExpression(field) +
           " IN ('integer', 'real'))";
}

void AppendCondition(Statement& statement, bool& first, const std::string& condition) {
    statement.text += first ? " WHERE " : " AND ";
    statement.text += condition;
    first = false;
}

void AppendWhere(Statement& statement, const Filter& filter) {
    bool first = true;
    for (const Equality& equality : filter.equalities()) {
        const std::string expression = FieldExpression(equality.field);
        if (equality.value.isNull()) {
            // json_extract gives NULL both for an absent element and for a JSON null.
            AppendCondition(statement, first, expression + " IS NULL");
            continue;
        }
        AppendCondition(statement, first, expression + " = ?");
        statement.parameters.push_back(equality.value);
        AppendCondition(statement, first, KindGuard(equality.field, equality.value));
    }
    if (const auto& range = filter.range()) {
        const std::string expression = FieldExpression(range->field);
        if (range->lower) {
            AppendCondition(statement, first,
                            expression + (range->lower->inclusive ? " >= ?" : " > ?"));
            statement.parameters.push_back(range->lower->value);
        }
        if (range->upper) {
            AppendCondition(statement, first,
                            expression + (range->upper->inclusive ? " <= ?" : " < ?"));
            statement.parameters.push_back(range->upper->value);
        }
        const Value& kind = range->lower ? range->lower->value : range->upper->value;
        AppendCondition(
            statement, first,
            kind.isNumber() ? NumberRangeGuard(range->field) : KindGuard(range->field, kind));
    }
}

std::string Direction(SortOrder order) {
    return order == SortOrder::Descending ? " DESC" : " ASC";
}

std::string IndexName(Collection collection, const IndexSpec& index) {
    std::string name = "\"" + std::string(CollectionName(collection)) + "/";
    for (std::size_t i = 0; i < index.keys.size(); ++i) {
        if (i > 0)
            name += ",";
        name += index.keys[i].field.name();
        name += index.keys[i].order == SortOrder::Descending ? "-" : "+";
    }
    return name + "\"";
}

}  // namespace

std::string TableName(Collection collection) {
    return "\"" + std::string(CollectionName(collection)) + "\"";
}

std::string FieldExpression(Field field) {
    return "json_extract(doc, '$.\"" + std::string(field.name()) + "\"')";
}

std::string CreateTableSql(Collection collection) {
    return "CREATE TABLE IF NOT EXISTS " + TableName(collection) +
           " (seq INTEGER PRIMARY KEY, doc TEXT NOT NULL)";
}

std::string CreateIdIndexSql(Collection collection) {
    return "CREATE UNIQUE INDEX IF NOT EXISTS \"" + std::string(CollectionName(collection)) +
           "/_id\" ON " + TableName(collection) + " (" + FieldExpression(kIdField) + ")";
}

std::string CreateIndexSql(Collection collection, const IndexSpec& index) {
    if (index.keys.empty())
        throw std::invalid_argument("an index needs at least one key");
    std::string sql = "CREATE INDEX IF NOT EXISTS " + IndexName(collection, index) + " ON " +
                      TableName(collection) + " (";
    for (std::size_t i = 0; i < index.keys.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += FieldExpression(index.keys[i].field) + Direction(index.keys[i].order);
    }
    return sql + ")";
}

Statement SelectSql(Collection collection, const FindOptions& options) {
    if (options.sort.size() > 2)
        throw std::invalid_argument("a find sorts on at most two keys");
    Statement statement{"SELECT doc FROM " + TableName(collection), {}};
    AppendWhere(statement, options.filter);
    statement.text += " ORDER BY ";
    for (const SortKey& key : options.sort)
        statement.text += FieldExpression(key.field) + Direction(key.order) + ", ";
    statement.text += "seq ASC LIMIT ? OFFSET ?";
    const std::optional<std::int64_t> limit = EffectiveLimit(options);
    statement.parameters.emplace_back(limit ? *limit : std::int64_t{-1});  // -1: no limit
    statement.parameters.emplace_back(EffectiveSkip(options));
    return statement;
}

Statement FirstMatchSql(Collection collection, const Filter& filter) {
    Statement statement{"SELECT seq, doc FROM " + TableName(collection), {}};
    AppendWhere(statement, filter);
    statement.text += " ORDER BY seq ASC LIMIT 1";
    return statement;
}

Statement CountSql(Collection collection, const Filter& filter) {
    Statement statement{"SELECT count(*) FROM " + TableName(collection), {}};
    AppendWhere(statement, filter);
    return statement;
}

Statement DeleteSql(Collection collection, const Filter& filter) {
    Statement statement{"DELETE FROM " + TableName(collection), {}};
    AppendWhere(statement, filter);
    return statement;
}

}  // namespace store::sqlite
