// A batch's rows as output: CSV (the input's fields as read, then the result columns) or JSON
// objects (the same keys; numbers as JSON numbers, null where a value does not exist). Numbers
// in the shortest form that reads back to the same double (text::write_shortest), whatever
// the locale.
// Formatting only: the results come designed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "batch/columns.h"
#include "batch/csv_rows.h"
#include "batch/row_design.h"

namespace mt::batch {

/// The header line: the input's columns, then the result columns.
void append_csv_header(std::string& out, const Columns& columns);

/// One CSV line: `fields` (empty where the row is short), then `result`'s columns.
void append_csv_row(std::string& out, const Fields& fields, const Columns& columns, const RowResult& result);

/// One row as a JSON object: the input columns (those the design reads as numbers where they
/// are numbers; those it reads null where empty; the carried ones as text), then the result's
/// keys.
nlohmann::ordered_json row_json(const Fields& fields, const Columns& columns, const RowResult& result);

}  // namespace mt::batch
