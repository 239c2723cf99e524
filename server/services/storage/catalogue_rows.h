// The rows of the catalogue in the server-information document (slides, offers and
// packs): untyped arrays whose cells are read as text.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <string>
#include <vector>

#include "server/models/record_fields.h"

namespace catalogue_rows {

using Row = std::vector<record_fields::Json>;

/// A cell read as text: a number reads as its decimal text, an absent or null cell
/// as the empty text.
std::string CellText(const Row& row, std::size_t column);

/// Sets a cell to `text`, growing a short row with null cells.
void SetCell(Row& row, std::size_t column, const std::string& text);

}  // namespace catalogue_rows
