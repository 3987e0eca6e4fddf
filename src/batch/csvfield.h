// Writing one CSV field: as it is where a CSV reader gives it back unchanged, else in quotes
// with its quotes doubled (libcsv's writer). Bytes, not characters.
#pragma once

#include <string>
#include <string_view>

namespace mt::batch {

/// Appends `field` to `out`, quoted where it holds a comma, a quote or a line end, or begins or
/// ends with a blank (which a reader trims from an unquoted field).
void appendfield(std::string& out, std::string_view field);

}  // namespace mt::batch
