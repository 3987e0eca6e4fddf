// The bytes CSV gives a meaning outside quotes besides the comma, as libcsv reads them: blanks,
// dropped around an unquoted field, and line ends, which end a row. One definition for the row
// cutter, the quote-free splitter and the field writer, which must agree on them.
#pragma once

namespace mt::batch {

constexpr bool csv_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool csv_line_end(char c) { return c == '\r' || c == '\n'; }

}  // namespace mt::batch
