// Writing one CSV field: as it is where a CSV reader gives it back unchanged, else in quotes
// with its quotes doubled (libcsv's writer). Bytes, not characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mt::batch {

/// The most bytes `write_field` can write for a field of `size` bytes: every byte a quote.
constexpr std::size_t field_bound(std::size_t size) { return 2 * size + 2; }

/// Writes `field` at `out`, quoted where it holds a comma, a quote or a line end, or begins or
/// ends with a blank (which a reader trims from an unquoted field); returns the end. `out` has
/// room for field_bound(field.size()) bytes.
char* write_field(char* out, std::string_view field);

/// Appends `field` to `out`, as write_field writes it.
void append_field(std::string& out, std::string_view field);

}  // namespace mt::batch
