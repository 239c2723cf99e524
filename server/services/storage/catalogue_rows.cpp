/*
 * Reads and writes the cells of untyped rows as text, tolerating rows shorter than the column
 * asked for.
 */
#include "server/services/storage/catalogue_rows.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace catalogue_rows {

std::string CellText(const Row& row, std::size_t column) {
    if (column >= row.size() || row[column].is_null())
        return "";
    const record_fields::Json& cell = row[column];
    // Strings are taken out directly, since dump would put quotes around them.
    if (cell.is_string())
        return cell.get<std::string>();
    if (cell.is_number_integer())
        return std::to_string(cell.get<std::int64_t>());
    return cell.dump();
}

void SetCell(Row& row, std::size_t column, const std::string& text) {
    // Setting column 3 of a one-cell row grows it to four cells.
    if (row.size() <= column)
        row.resize(column + 1);
    row[column] = text;
}

}  // namespace catalogue_rows
