// CSV text read back through the batch's own parser into rows of strings, for tests that
// compare what a program wrote or a cutter cut with the rows it reads as; not a reader of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_rows.h"

namespace mt::testing {

using Rows = std::vector<std::vector<std::string>>;

/// Appends the rows `parser` reads from `text` to `rows`: one parser over many pieces of text.
inline void collect(batch::CsvParser& parser, std::string_view text, Rows& rows) {
  parser.parse(text, [&](const batch::Fields& f) {
    std::vector<std::string>& row = rows.emplace_back();
    for (std::size_t i = 0; i < f.size(); ++i) row.emplace_back(f[i]);
  });
}

/// The rows of `text` read whole by a parser of their own.
inline Rows parse_csv(std::string_view text) {
  batch::CsvParser parser;
  Rows rows;
  collect(parser, text, rows);
  return rows;
}

}  // namespace mt::testing
