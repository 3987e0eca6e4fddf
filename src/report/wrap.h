// Text wrapped to the width of a terminal for the text reports and listings: words broken at
// blanks into lines of at most a given width, after a lead (a label, "warning: ") whose width
// indents the lines that follow. Widths count characters of UTF-8 text ("°C" is two
// columns), not bytes. Not padding (padding.h), nor hyphenation: a word wider than the room
// has a line of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mt::report {

/// The report's width: what a wide terminal holds (most lines of a report fit in 80).
inline constexpr std::size_t report_width = 100;

/// The columns `text` takes: its characters, a multi-byte one counted once.
std::size_t columns_of(std::string_view text);

/// `lead` then `text`, wrapped to `width` columns, each line after the first indented by the
/// lead's columns; every line ends with a line end. Text that fits stays one line as it is.
std::string hanging(std::string_view lead, std::string_view text, std::size_t width = report_width);

}  // namespace mt::report
